#include "match/abilities/zipline/rope_segment.h"

#include "match/abilities/zipline/zipline_rope.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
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

void RopeSegment::InitialiseLastSegment(Dredgeling::NetworkPlayerWeaponManager& manager) {
    isLastSegment = true;
    weaponManager = &manager;
}

// A tip that has stuck already, or given up, holds on to nothing more.
void RopeSegment::OnTouch(const Contact& contact) {
    ZiplineRope* rope = isLastSegment && weaponManager ? weaponManager->zipline : nullptr;
    if (!rope || !rope->ropeMoving || contact.other.GetObject().tag != kSurfaceTag) return;
    rope->collisionDetected = true;
    rb->SetVelocity({});
    rb->SetKinematic(true);
    rope->StopRopeMovement(GetObject().Position());
}

}  // namespace Quorvane::Vantrel
