/*
 * Holds a body's motion between steps and guards changes to it. Forces, impulses and new
 * velocities end in Assign, which refuses bad values and wakes the body. Whatever may change which
 * collider is free rebuilds the colliders instead.
 */
#include "engine/physics/rigid_body.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace Quorvane {

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    // Written directly, because Assign refuses changes once the body is kinematic.
    velocity = angularVelocity = {};
    RebuildColliders();
}

void RigidBody::SetVelocity(Vec3 value) {
    Assign(velocity, value);
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    Assign(angularVelocity, value);
}

void RigidBody::AddForce(Vec3 force) {
    // With a step of 0.02, a force of 100 on 2 kilograms adds 1 metre a second.
    AddImpulse(force * Clock::kFixedStep);
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius) {
    constexpr float kTumble = 40;  // degrees a second for each metre a second gained
    const Vec3 away = GetObject().Position() - centre;
    // A body right at the centre has no direction of its own and is thrown upwards.
    const Vec3 direction = Length(away) < 1e-4f ? kUp : Normalized(away);
    const Vec3 before = velocity;
    // At distance 4 of a radius of 10, 0.6 of the force is left.
    AddForce(direction * force * (1 - InverseLerp(0, radius, Length(away))));
    // Uses the velocity really gained, so a refused force adds no tumble, and neither does a push
    // straight up.
    SetAngularVelocity(angularVelocity + glm::cross(kUp, velocity - before) * kTumble);
}

void RigidBody::Assign(Vec3& field, Vec3 value) {
    if (!IsSound(value)) return LogError("Refused a motion that is not finite for {}", GetObject().name);
    // Setting the same value again does not wake a sleeping body.
    if (kinematic || field == value) return;
    field = value;
    asleep = false;
}

void RigidBody::RebuildColliders() {
    for (Collider* collider : GetObject().GetAllInChildren<Collider>()) collider->Rebuild();
}

}  // namespace Quorvane
