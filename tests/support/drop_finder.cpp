/*
 * Searches the current device's scenes for things a scripted player can collect or shoot. Callers
 * must have made the device current, because both searches go through `App::Current()`.
 */
#include "support/drop_finder.h"

#include "engine/scene/app.h"
#include "match/world/drops/collectable.h"
#include "match/world/drops/crate_drop.h"
#include "support/marksman.h"

namespace Quorvane::Testing {

using namespace Vantrel;

std::optional<Vec3> FindPickup(const PlayableCharacter& character, float reach) {
    std::optional<Vec3> nearest;
    const Vec3 feet = character.GetObject().Position();
    for (const Collectable* pickup : App::Current().scenes.FindComponents<Collectable>()) {
        const Vec3 place = pickup->GetObject().Position();
        // A pickup at exactly `reach` still counts. Of two equally near ones the first found
        // stays, since only a strictly smaller distance replaces it.
        if (pickup->IsCollected() || Distance(place, feet) > reach) continue;
        if (!nearest || Distance(place, feet) < Distance(*nearest, feet)) nearest = place;
    }
    return nearest;
}

std::optional<Vec2> FindShotAtCrate(const PlayableCharacter& shooter, WeaponName weapon) {
    for (const CrateDrop* crate : App::Current().scenes.FindComponents<CrateDrop>()) {
        if (!crate->HasLanded() || crate->IsBroken()) continue;
        const Vec3 middle = crate->GetObject().Position() + kUp * 0.5f;
        // Returns for the first crate that offers a shot, which need not be the nearest. A crate
        // without one is passed over for the next.
        if (const auto facing = FindShotAt(shooter, weapon, crate->GetObject(), middle)) return facing;
    }
    return std::nullopt;
}

}  // namespace Quorvane::Testing
