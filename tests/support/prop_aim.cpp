/*
 * Finds a facing that hits a prop by trying those still standing from the nearest outwards. The
 * first for which FindShotAt gives an answer wins, so a nearer prop that cannot be hit is passed
 * over.
 */
#include "support/prop_aim.h"

#include "engine/physics/collider.h"
#include "match/world/destruction/modular_destruction_handler.h"
#include "support/marksman.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// The box's centre is in the object's own space and has to be turned into the world's. Without a
// box, the object's origin serves for both range and aim.
Vec3 MiddleOf(const ModularDestructionHandler& prop) {
    const auto* box = prop.GetObject().Get<BoxCollider>();
    return prop.GetObject().ToWorld(box ? box->Centre() : Vec3{});
}

std::vector<const ModularDestructionHandler*> StandingByDistance(Vec3 from, float range) {
    std::vector<const ModularDestructionHandler*> props;
    for (const auto* prop : App::Current().scenes.FindComponents<ModularDestructionHandler>()) {
        if (!prop->IsDestroyed() && Distance(MiddleOf(*prop), from) < range) props.push_back(prop);
    }
    std::ranges::sort(props, {}, [from](const auto* prop) { return Distance(MiddleOf(*prop), from); });
    return props;
}

}  // namespace

std::optional<Vec2> FindPropShot(const PlayableCharacter& shooter, WeaponName weapon, float range) {
    for (const auto* prop : StandingByDistance(shooter.GetObject().Position(), range)) {
        if (const auto facing = FindShotAt(shooter, weapon, prop->GetObject(), MiddleOf(*prop))) return facing;
    }
    return std::nullopt;
}

}  // namespace Quorvane::Testing
