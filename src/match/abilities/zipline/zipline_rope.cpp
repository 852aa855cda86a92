/*
 * Strings a rope of linked bodies, fixes it where the tip bites and takes it down again.
 * CreateRope spawns the links and marks the rope as moving; the tip's contact calls
 * StopRopeMovement, which stiffens it and starts Pull, and Pull switches the ride on after a wait.
 * StopZiplineMovement cancels a waiting pull, resets the shared flags and ends in DestroyRope.
 * IsActive is asked again at these steps, because the turn can pass in between.
 */
#include "match/abilities/zipline/zipline_rope.h"

#include "base/waits.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/spring_joint.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character.h"
#include "match/combat/network_effect.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/flow/game_controller.h"
#include "match/hud/turn/player_ui.h"
#include "match/world/layers.h"

// Shooting, fixing and taking down the rope. Its steps in each frame have a file of their own.
namespace Quorvane::Vantrel {
namespace {

constexpr float kSegmentSpacing = 0.5f;  // metres, as the rope is first strung
constexpr Vec3 kConnectedAnchor{0, -kSegmentSpacing, 0};
constexpr float kSecondsBeforePull = 1;
constexpr float kRideVolume = 0.8f;
constexpr float kBiteScale = 0.6f;  // of the spark where the tip bites

}  // namespace

ZiplineRope& ZiplineRope::Add(Utilities::Demo::ThirdPersonController& mover) {
    Object& character = mover.GetObject();
    auto& rope = character.Add<ZiplineRope>();
    rope.playableCharacter = mover.playableCharacter;
    rope.mover = &mover;
    rope.weaponManager = mover.weaponManager;
    rope.playerUI = mover.playerUI;
    rope.ziplineAbility = AbilityCatalog::Get().Find(AbilityID::Zipline);
    rope.ziplineCollisionMask = LayerMask::Of(Layers::kGround, Layers::kProp);
    rope.ziplineSpawnPoint = mover.animator->GetObject().Find("Socket_HandL");
    // A model without the hand socket shoots from the camera target instead.
    if (!rope.ziplineSpawnPoint) rope.ziplineSpawnPoint = mover.cameraTarget;
    rope.rideSound = &character.Add<AudioSource>("abilities/zipline_ride", AudioSource::kInWorld);
    rope.rideSound->loop = true;
    rope.rideSound->volume = kRideVolume;
    rope.rideSound->fadeSeconds = 0.15f;
    // The tip finds its rope through this pointer, and without it would ignore what it touches.
    mover.weaponManager->zipline = &rope;
    return rope;
}

// One rope at a time: a second shot takes the first one down.
void ZiplineRope::CreateRope() {
    DestroyRope();
    line = SharedLine();
    if (line) {
        DressLine(*line);
        line->SetEnabled(true);
    }

    Vec3 point = GetObject().Position();
    RigidBody* previous = nullptr;
    // At least two links, because the first is held still below and the tip must be another body
    // that can fly.
    for (int i = 0; i < std::max(segmentCount, 2); ++i) {
        Object& segment = Instantiate(ropeSegment, point, kNoRotation);
        // The links start at the character, who would otherwise be in their way.
        segment.Get<Collider>()->Ignore(GetObject());
        if (previous) {
            auto& joint = segment.Add<SpringJoint>();
            joint.connectedBody = previous;
            // With no spring or damping the joints do not pull while the rope flies out; Stiffen
            // changes that once the tip holds.
            joint.spring = joint.damper = 0;
            // The anchor lies 0.5 m below the previous link, just where the loop puts this one:
            // the links are strung at 0, -0.5, -1 and so on.
            joint.connectedAnchor = kConnectedAnchor;
        }
        previous = segment.Get<RigidBody>();
        ropeSegments.emplace_back(&segment);
        point -= kUp * kSegmentSpacing;
    }

    lastSegmentRb = ropeSegments.back()->Get<RigidBody>();
    firstSegmentRb = ropeSegments.front()->Get<RigidBody>();
    firstSegmentRb->SetKinematic(true);
    ropeSegments.back()->Get<RopeSegment>()->InitialiseLastSegment(*weaponManager);
    // The strung positions serve for making the joints; the shot itself starts with the links
    // gathered at the hand.
    for (const Handle<Object>& segment : ropeSegments) segment->SetPosition(ziplineSpawnPoint->Position());
    ropeMoving = true;
    headwayFrom = ziplineSpawnPoint->Position();
    headwaySince = Time().time;
    PlaySoundAt("abilities/zipline_shoot", ziplineSpawnPoint->Position());
    PlayTrail("effects/tracer.json", *ropeSegments.back());
}

void ZiplineRope::StopRopeMovement(Vec3 stopPosition) {
    PlayEffectLook({.particles = "effects/impact.json", .scale = kBiteScale}, stopPosition);
    Stiffen();
    ropeMoving = false;
    grapplePoint = stopPosition + grapplePointOffset;
    collisionDetected = false;
    // If the turn has passed by the time the tip bites, the rope comes down at once and no ride
    // follows.
    if (!IsActive()) return StopZiplineMovement();
    pull = StartRoutine(Pull());
}

// Stiff joints between bodies that no longer move: the rope holds its line from the hand to the anchor.
void ZiplineRope::Stiffen() {
    for (const Handle<Object>& segment : ropeSegments) {
        if (!segment) continue;
        // The first link has no joint, as it had no previous link to hang from.
        if (auto* joint = segment->Get<SpringJoint>())
            joint->spring = joint->damper = std::numeric_limits<float>::infinity();
        segment->Get<RigidBody>()->SetKinematic(true);
    }
}

Routine ZiplineRope::Pull() {
    co_await Seconds(kSecondsBeforePull);
    // Asked again, since the turn can end during the wait.
    if (!IsActive()) {
        StopZiplineMovement();
        co_return;
    }
    mover->ToggleGrappleAnimation(true);
    // The rope and the mover each keep this flag, so both are set here and both are cleared in
    // StopZiplineMovement.
    isGrappling = mover->isGrappling = true;
    stuckSince = Time().time;
    playerUI->SetJumpButton();
    playerUI->jumpButton->GetObject().SetActive(true);
}

void ZiplineRope::StopZiplineMovement() {
    // Stopped first, so that a pull still waiting cannot start a ride on a rope that is gone.
    pull.Stop();
    collisionDetected = isGrappling = ropeMoving = false;
    mover->isGrappling = false;
    // The controls and the HUD are given back only while this character is the active one; the
    // ability, the animation and the rope are ended either way.
    if (IsActive()) {
        mover->updateEnabled = true;
        playerUI->DisableZiplineMode();  // brings the controls back, which the shot hid
    }
    playableCharacter->DisableZiplineAbility();
    mover->ToggleGrappleAnimation(false);
    DestroyRope();
}

void ZiplineRope::DestroyRope() {
    // Lets CreateRope call this before a first shot. It also leaves the line alone when there is
    // no rope, as the range ring draws on the same one.
    if (ropeSegments.empty()) return;
    if (line) {
        line->points.clear();
        line->SetEnabled(false);
    }
    for (const Handle<Object>& segment : ropeSegments) {
        // A link may have been destroyed already, which its handle shows.
        if (segment) segment->Destroy();
    }
    ropeSegments.clear();
    lastSegmentRb = firstSegmentRb = {};
}

bool ZiplineRope::IsActive() const {
    return playableCharacter->HasTurn() && playableCharacter->CheckIfThisCharacterIsActive();
}

LineRenderer* ZiplineRope::SharedLine() {
    const GameController* game = GameController::instance();
    return game ? game->line : nullptr;
}

}  // namespace Quorvane::Vantrel
