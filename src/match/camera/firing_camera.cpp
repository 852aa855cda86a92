/*
 * Starts the firing camera on every peer and gives it a steady point to follow. The network call
 * carries no projectile, since each peer has its own copy: a peer waits until camFollowTransform
 * is set and passes it to FiringSequence, which has ShotFocus trail it in late frames.
 */
#include "match/camera/firing_camera.h"

#include "base/waits.h"
#include "engine/physics/physics.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kChasePitch = 24, kChaseYaw = -18;  // from above and a little aside, so that a trail shows its arc
constexpr float kMapRadius = 42, kLowest = -1.5f, kHighest = 40;
constexpr float kStandOff = 0.8f;

}  // namespace

void CameraNetworkSync::SyncedFiringSequence(Object* target) {
    if (target) camFollowTransform = target;
    RPCSyncedFiringSequence();
}

void CameraNetworkSync::ClearFollowTargetLocally(const Object& target) {
    // A later projectile may already have taken the place, so only the one still followed may
    // clear it.
    if (camFollowTransform == &target) camFollowTransform = nullptr;
}

void CameraNetworkSync::AwaitProjectile() {
    StopAllRoutines();
    StartRoutine(FollowWhenHere());
}

Routine CameraNetworkSync::FollowWhenHere() {
    co_await Until([this] { return camFollowTransform != nullptr; });
    if (auto* rig = ThirdPersonCameraController::instance()) rig->FiringSequence(camFollowTransform);
}

void ShotFocus::Follow(Object& target, float yaw) {
    shot = target;
    GetObject().SetPose(target.Position(), Euler(kChasePitch, yaw + kChaseYaw, 0));
}

// It hangs a little behind and above the shot, unless that is inside something.
void ShotFocus::OnLateFrame() {
    if (!shot) return;
    const Vec3 place = shot->Position();
    if (Length(Flattened(place)) > kMapRadius || place.y < kLowest || place.y > kHighest) return;
    // With the pitch of 24 degrees this is 0.8 m up and about 0.73 m back, 0.8 times the cosine.
    const Vec3 wanted = place + (kUp - Flattened(GetObject().Forward())) * kStandOff;
    const auto wall = Physics::CastLine(place, wanted, {LayerMask::Of(Layers::kGround, Layers::kProp)});
    GetObject().SetPosition(wall ? (place + wall->point) / 2.f : wanted);
}

}  // namespace Quorvane::Vantrel
