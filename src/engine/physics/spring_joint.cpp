#include "engine/physics/spring_joint.h"

#include "base/clock.h"

namespace Quorvane {
namespace {

// What infinity stands for: a stiff joint closes a third of its gap in each step.
constexpr float kStiffestSpring = 1e7f;
constexpr float kStiffestDamper = 2 * kStiffestSpring * Clock::kFixedStep;

float InverseMass(const RigidBody& body) {
    return body.IsKinematic() ? 0 : 1 / body.mass;
}

}  // namespace

// An implicit step, which is stable however stiff the spring is.
void SpringJoint::OnFixedStep() {
    RigidBody* body = GetObject().Get<RigidBody>();
    if (!body || !connectedBody) return;

    const float pull = std::min(spring, kStiffestSpring) * Clock::kFixedStep;
    const float resistance = (std::min(damper, kStiffestDamper) + pull) * Clock::kFixedStep;
    const Vec3 gap = connectedBody->GetObject().ToWorld(connectedAnchor) - GetObject().Position();
    const Vec3 parting = connectedBody->Velocity() - body->Velocity();
    const Vec3 impulse =
        (gap * pull + parting * resistance) / (1 + resistance * (InverseMass(*body) + InverseMass(*connectedBody)));
    body->AddImpulse(impulse);
    connectedBody->AddImpulse(-impulse);
}

}  // namespace Quorvane
