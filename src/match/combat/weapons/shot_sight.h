#pragma once

#include "engine/physics/physics.h"

namespace Quorvane::Vantrel {

// The straight path of a shot aimed with the crosshair. It leaves from the crosshair's own line, where that passes
// the weapon, so that the cover that the camera sees over does not stop it, and it is as wide as the shot.
struct ShotSight {
    // `crosshair` runs from the camera through the screen's middle. `shoulder` lies on the shooter's side of any wall
    // that the barrel pokes through, and `muzzle` is the barrel's end. All in the world's frame, in metres.
    static ShotSight Take(const Ray& crosshair, const Object& shooter, Vec3 shoulder, Vec3 muzzle, float radius);

    Vec3 from{}, to{};
    // Where the shot would meet something that the crosshair does not show; empty when it meets what it shows.
    std::optional<Vec3> blockedAt;
};

}  // namespace Quorvane::Vantrel
