#pragma once

#include "engine/scene/object.h"

namespace Quorvane {

// Lets the first collider on its object fall, bounce and be pushed. Moving the object by hand teleports it.
// A velocity or force that is not finite is logged and refused.
class RigidBody final : public Component {
public:
    static constexpr int kExecutionOrder = -1001;

    float mass = 1;  // kilograms
    // Each step adds gravity and then keeps 1 - drag * step of the velocity.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;

    // A kinematic body goes only where its object is put, and has no velocity.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    bool IsAsleep() const { return asleep; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    Vec3 AngularVelocity() const { return angularVelocity; }  // degrees a second about each of the world's axes
    void SetAngularVelocity(Vec3 value);

    void AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }
    void AddForce(Vec3 force);  // for one fixed step
    // A force away from `centre` that fades to nothing at `radius`, with some tumble.
    void AddExplosionForce(float force, Vec3 centre, float radius);

    void OnEnable() override { RebuildColliders(); }
    void OnDisable() override { RebuildColliders(); }

private:
    friend class Proxy;

    void Assign(Vec3& field, Vec3 value);
    void RebuildColliders();

    Vec3 velocity{};
    Vec3 angularVelocity{};
    bool kinematic = false;
    bool asleep = false;
};

}  // namespace Quorvane
