#pragma once

#include "catalog/abilities/ability.h"
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "match/abilities/zipline/rope_segment.h"

namespace Quorvane::Utilities::Demo {
class ThirdPersonController;
}

namespace Quorvane::Vantrel {

class PlayableCharacter;
namespace Dredgeling {
class NetworkPlayerWeaponManager;
class PlayerUI;
}  // namespace Dredgeling

// The zipline's rope: shot along the view, it sticks to a surface made for it, and then pulls its character there in a
// straight line. Only the owner has a rope; the others see the character's flight as its networked pose.
class ZiplineRope final : public Component {
public:
    // Beside the weapons of a character whose mover, HUD and weapon manager are built.
    static ZiplineRope& Add(Utilities::Demo::ThirdPersonController& mover);

    void CreateRope();
    // `stopPosition` is where the tip stuck, in the world.
    void StopRopeMovement(Vec3 stopPosition);
    // Back to idle from any state; the character may move again if it still has the turn.
    void StopZiplineMovement();
    void ThrowRope() { ropeMoving = true; }
    void DestroyRope();
    bool HasRope() const { return !ropeSegments.empty(); }
    // Anywhere between the shot and the end of the ride.
    bool IsInUse() const { return HasRope() || ropeMoving || isGrappling; }

    // An aim preview: straight along the view as far as the first obstacle.
    std::vector<Vec3> CalculateZiplineTrajectory() const;
    void ShowZiplineTrajectory();
    void HideZiplineTrajectory();

    const AbilitySO* ziplineAbility = nullptr;  // its distance is the rope's reach
    LayerMask ziplineCollisionMask;             // what stops the aim preview
    Template ropeSegment = RopeSegment::Recipe();
    Object* ziplineSpawnPoint = nullptr;  // where the rope leaves the character
    int segmentCount = 10;
    float throwSpeed = 10;                     // of the tip, in metres a second
    std::vector<Handle<Object>> ropeSegments;  // first to last
    bool ropeMoving = false;                   // the tip is flying
    Handle<RigidBody> lastSegmentRb, firstSegmentRb;
    bool collisionDetected = false;
    bool isGrappling = false;
    Vec3 grapplePoint{};                  // where the pull ends
    Vec3 grapplePointOffset{0, 0.9f, 0};  // from the tip: a rope just under a ledge lifts the feet onto it
    float grappleSpeed = 11;              // metres a second
    int resolution = 30;                  // points of the aim preview
    float grenadeSpeed = 20;              // metres of the aim preview, spread over its points

    PlayableCharacter* playableCharacter = nullptr;
    Utilities::Demo::ThirdPersonController* mover = nullptr;
    Dredgeling::NetworkPlayerWeaponManager* weaponManager = nullptr;
    Dredgeling::PlayerUI* playerUI = nullptr;
    AudioSource* rideSound = nullptr;  // heard wherever the character rides, by every peer

private:
    void OnFrame() override;
    // On every peer, from the networked animation.
    void HearRide();
    void OnLateFrame() override { RenderRope(); }
    void OnDestroy() override { DestroyRope(); }

    void RenderRope();
    void MoveRopeForward();
    void MovePlayerTowardsGrapplePoint();
    // Keeps the rope's start in the hand and its slack evenly between hand and tip.
    void LayRope();
    Routine Pull();
    void Stiffen();
    bool IsActive() const;  // has the turn, on this peer
    static LineRenderer* SharedLine();
    static void DressLine(LineRenderer& line);

    Handle<LineRenderer> line;  // the match's shared one, while the rope is out
    RoutineHandle pull;

    double stuckSince = 0;  // since the pull last got anywhere
    Vec3 headwayFrom{};     // where the tip last made headway, and when
    double headwaySince = 0;
};

}  // namespace Quorvane::Vantrel
