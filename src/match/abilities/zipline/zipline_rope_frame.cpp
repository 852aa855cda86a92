#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "match/abilities/zipline/zipline_rope.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character.h"
#include "match/combat/weapons/network_player_weapon_manager.h"

// The rope in each frame: its flight, the pull, its drawing, and the aim preview.
namespace Quorvane::Vantrel {
namespace {

constexpr float kArrivalMetres = 1;
constexpr float kSmallestWay = 1e-5f;
// A pull that gets nowhere for this long has met something it cannot pass.
constexpr float kStuckSpeed = 0.5f;
constexpr double kStuckSeconds = 0.4;
// A tip that flies at less than half its speed for this long is held back.
constexpr double kBlockedSeconds = 0.4;
constexpr float kFlightSag = 0.04f;  // of the rope's length, at its middle, while the tip flies
constexpr Color kRopeNear = Color::Hex(0xFF5A1F), kRopeFar = Color::Hex(0xFF9A30);

Vec3 ViewForward(const Object& fallback) {
    const Camera* view = Camera::Main();
    return (view ? view->GetObject() : fallback).Forward();
}

}  // namespace

void ZiplineRope::OnFrame() {
    HearRide();
    if (ropeMoving && !collisionDetected) MoveRopeForward();
    if (isGrappling) MovePlayerTowardsGrapplePoint();
}

void ZiplineRope::HearRide() {
    const bool rides = mover->animator->GetBool("IsGrappling") && !playableCharacter->HasDied();
    if (rides != rideSound->IsPlaying()) rides ? rideSound->Play() : rideSound->Stop();
}

// The tip flies where the view looks now, so the player steers it. The rope gives up once it has paid out its whole
// length, or when something else holds its tip back.
void ZiplineRope::MoveRopeForward() {
    if (!lastSegmentRb || !firstSegmentRb) return StopZiplineMovement();
    lastSegmentRb->SetVelocity(ViewForward(GetObject()) * throwSpeed);
    const float reach = ziplineAbility ? ziplineAbility->distance : 0;
    const Vec3 tip = lastSegmentRb->GetObject().Position();
    if (Distance(tip, headwayFrom) > throwSpeed * kBlockedSeconds / 2) {
        headwayFrom = tip;
        headwaySince = Time().time;
    }
    const bool isHeldBack = Time().time > headwaySince + kBlockedSeconds;
    if (isHeldBack || Distance(firstSegmentRb->GetObject().Position(), tip) >= reach) StopZiplineMovement();
}

void ZiplineRope::MovePlayerTowardsGrapplePoint() {
    if (playableCharacter->HasDied()) return StopZiplineMovement();
    const Vec3 way = grapplePoint - GetObject().Position();
    const float distance = Length(way);
    if (distance > kSmallestWay) mover->controller->Move(way / distance * grappleSpeed * Time().deltaTime);

    if (Length(mover->controller->Velocity()) > kStuckSpeed) stuckSince = Time().time;
    if (distance <= kArrivalMetres || Time().time > stuckSince + kStuckSeconds) StopZiplineMovement();
}

void ZiplineRope::LayRope() {
    if (!firstSegmentRb || !lastSegmentRb) return;
    const Vec3 hand = ziplineSpawnPoint->Position();
    firstSegmentRb->GetObject().SetPosition(hand);
    const Vec3 tip = lastSegmentRb->GetObject().Position();
    const float sag = ropeMoving ? kFlightSag * Distance(hand, tip) : 0;
    const auto last = static_cast<float>(ropeSegments.size() - 1);
    for (std::size_t i = 1; i + 1 < ropeSegments.size(); ++i) {
        const float along = static_cast<float>(i) / last;
        if (ropeSegments[i])
            ropeSegments[i]->SetPosition(Lerp(hand, tip, along) - kUp * sag * 4.f * along * (1 - along));
    }
}

// After animation, so that the rope leaves the hand where it is drawn.
void ZiplineRope::RenderRope() {
    if (!HasRope()) return;
    LayRope();
    const bool previews = weaponManager->canShowTrajectory || weaponManager->canShowZiplineTrajectory;
    if (!line || previews || !mover->inputs->lookEnabled) return;
    line->points.clear();
    for (const Handle<Object>& segment : ropeSegments) {
        if (segment) line->points.push_back(segment->Position());
    }
}

// Whoever used the shared line last may have left another look on it.
void ZiplineRope::DressLine(LineRenderer& shared) {
    shared.local = shared.loop = false;
    shared.width = 0.12f;
    shared.startColour = kRopeNear;
    shared.endColour = kRopeFar;
    shared.glow = 0.15f;
}

std::vector<Vec3> ZiplineRope::CalculateZiplineTrajectory() const {
    std::vector<Vec3> points;
    const Vec3 start = ziplineSpawnPoint->Position(), forward = ViewForward(GetObject());
    for (int i = 0; i < resolution; ++i) {
        const Vec3 point =
            start + forward * (grenadeSpeed * static_cast<float>(i) / static_cast<float>(std::max(resolution - 1, 1)));
        if (i > 0) {
            if (const auto hit = Physics::CastLine(points.back(), point, {ziplineCollisionMask, &GetObject()})) {
                points.push_back(hit->point);
                break;
            }
        }
        points.push_back(point);
    }
    return points;
}

void ZiplineRope::ShowZiplineTrajectory() {
    LineRenderer* shared = SharedLine();
    if (!shared) return;
    DressLine(*shared);
    shared->points = CalculateZiplineTrajectory();
    shared->SetEnabled(true);
}

void ZiplineRope::HideZiplineTrajectory() {
    if (LineRenderer* shared = SharedLine()) shared->SetEnabled(false);
}

}  // namespace Quorvane::Vantrel
