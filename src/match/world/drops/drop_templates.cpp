/*
 * Registers the crate and one pickup template per distinct look, so that drops which share a look
 * register it once.
 */
#include "match/world/drops/drop_templates.h"

#include <set>

#include "match/world/drops/collectable.h"
#include "match/world/drops/crate_drop.h"
#include "net/network_object.h"

namespace Quorvane::Vantrel {

void RegisterDropTemplates() {
    RegisterNetworkTemplate(CrateDrop::Recipe());
    // The fallback look is registered even when every drop names its own.
    std::set<std::string> looks{CrateDrop::kFallbackPickup};
    for (const DataCoreMaterial_SO& drop : DropTable::Get().potentialDrops) {
        if (!drop.pickup.empty()) looks.insert(drop.pickup);
    }
    for (const std::string& look : looks) RegisterNetworkTemplate(Collectable::Recipe(look));
}

}  // namespace Quorvane::Vantrel
