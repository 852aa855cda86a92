#pragma once

#include "engine/physics/physics.h"

namespace Quorvane {

// A capsule that stands on its object's origin and moves only when told to. It climbs slopes and steps, slides along
// walls and down cliffs, and keeps to the ground on the way down. It takes no scale and does not lean.
class CharacterController final : public CapsuleCollider {
public:
    explicit CharacterController(float radius = 0.4f, float height = 1.8f)
        : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    float slopeLimit = 48;     // degrees
    float stepHeight = 0.36f;  // less than the radius
    float shovedMass = 5;      // free bodies lighter than this give way instead of stopping it

    // Gravity is the caller's to add. A motion that is not finite is logged and refused.
    void Move(Vec3 motion);

    // Both tell of the last `Move`. The velocity is exactly zero when it got nowhere.
    bool IsGrounded() const { return grounded; }
    Vec3 Velocity() const { return velocity; }

private:
    class Walk;

    Vec3 velocity{};
    bool grounded = false;
};

}  // namespace Quorvane
