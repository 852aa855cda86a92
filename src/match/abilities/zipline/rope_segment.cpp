/*
 * Describes one link of the zipline's rope and what happens when its tip touches something. The
 * recipe builds the links alike, and InitialiseLastSegment then makes one of them the tip. When
 * the tip meets a tagged surface while the rope is moving, it freezes, draws its ring and hands
 * its position to the rope, which carries on from there.
 */
#include "match/abilities/zipline/rope_segment.h"

#include "match/abilities/zipline/zipline_rope.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kRadius = 0.08f;
constexpr float kMass = 0.05f;  // kilograms
constexpr float kBiteRadius = 0.28f;
constexpr int kBitePoints = 24;
constexpr Color kBiteColour = Color::Hex(0xFF5A1F);

}  // namespace

Template RopeSegment::Recipe() {
    return {"RopeSegment", [](Object& object) {
                object.layer = Layers::kProjectile;
                object.Add<SphereCollider>(kRadius);
                auto& body = object.Add<RigidBody>();
                body.mass = kMass;
                body.useGravity = false;
                body.freezeRotation = true;
                auto& segment = object.Add<RopeSegment>();
                segment.rb = &body;
                segment.bite = &object.Add<LineRenderer>();
                segment.bite->loop = true;
                segment.bite->width = 0.07f;
                segment.bite->startColour = segment.bite->endColour = kBiteColour;
                segment.bite->glow = 0.4f;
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
    // The body is halted first, so that the ring and the anchor are both taken from where it
    // stays.
    rb->SetVelocity({});
    rb->SetKinematic(true);
    ShowBite(contact.normal);
    rope->StopRopeMovement(GetObject().Position());
}

void RopeSegment::ShowBite(Vec3 normal) {
    // Turns the flat ring so that its axis follows the surface normal: on a wall it stands upright
    // against the wall.
    const Quat facing = FromToRotation(kUp, normal);
    for (int i = 0; i < kBitePoints; ++i) {
        // 24 points lie 15 degrees apart and end at 345, as the line's loop flag draws the closing
        // side.
        const float turn = 360.f * static_cast<float>(i) / kBitePoints;
        bite->points.push_back(GetObject().Position() + facing * Euler(0, turn, 0) * Vec3(kBiteRadius, 0, 0));
    }
}

}  // namespace Quorvane::Vantrel
