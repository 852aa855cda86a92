#include "match/abilities/zipline/rope_segment.h"

#include "match/abilities/zipline/zipline_rope.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kRadius = 0.08f;
constexpr float kMass = 0.05f;  // kilograms

}  // namespace

Template RopeSegment::Recipe() {
    return {"RopeSegment", [](Object& object) {
                object.layer = Layers::kProjectile;
                object.Add<SphereCollider>(kRadius);
                auto& body = object.Add<RigidBody>();
                body.mass = kMass;
                body.useGravity = false;
                body.freezeRotation = true;
                object.Add<RopeSegment>().rb = &body;
            }};
}

void RopeSegment::InitialiseLastSegment(ZiplineRope& rope) {
    isLastSegment = true;
    weaponManager = &rope;
}

void RopeSegment::OnTouch(const Contact& contact) {
    if (!isLastSegment || !weaponManager || contact.other.GetObject().tag != kSurfaceTag) return;
    if (!weaponManager->ropeMoving) return;
    weaponManager->collisionDetected = true;
    rb->SetVelocity({});
    rb->SetKinematic(true);
    weaponManager->StopRopeMovement(GetObject().Position());
}

}  // namespace Quorvane::Vantrel
