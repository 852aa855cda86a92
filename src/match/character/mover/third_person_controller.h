#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/controls/joystick.h"
#include "kit/input/player_inputs.h"
#include "match/combat/weapons/weapon_data.h"

namespace Quorvane::Vantrel {
class CamControl;
class IK_Controls;
class PlayableCharacter;
class SyncCameraRotationY;
namespace Dredgeling {
class NetworkPlayerWeaponManager;
class PlayerUI;
}  // namespace Dredgeling
}  // namespace Quorvane::Vantrel

namespace Quorvane::Utilities::Demo {

// Walks, jumps, hovers and turns a character, and drives its animator. Only the owner's moves it: the others' copies
// follow its networked pose.
class ThirdPersonController final : public Component {
public:
    // Of the hit box.
    static constexpr float kStandingHeight = 1.95f, kCrouchedHeight = 1.35f;

    // Control.
    void Setup(std::shared_ptr<Inputs::PlayerInputData> record);  // empty: the input layer's
    void SetInputActiveState(bool active) { inputActive = active; }
    void JumpInput();
    void ToggleCrouch(bool toggle);
    void ToggleHovering(bool hovering);
    void IncreaseFlightHeight();
    void DecreaseFlightHeight();
    void ResetToIdleState();
    // A hop over the ground that stops at walls. Only for the owner.
    void Shove(Vec3 displacement);

    // Looking: with the character, or round it.
    void ResetCameraToFront();
    void FreeCamActive() { rotateWithCamera = false; }
    void FreeCamInactive() { rotateWithCamera = true; }
    void ToggleRotationWithCamera(bool toggle) { toggle ? ResetCameraToFront() : FreeCamActive(); }
    // Nothing to do: a character always faces where its camera looks.
    void FaceCameraDirection(bool /*instant*/) {}

    // Animation.
    void SwitchAnimationState(Vantrel::WeaponName weapon);
    void StartAttackAnimation(Vantrel::WeaponName weapon);
    void TurnOffAttackAnimation();
    void ToggleGrappleAnimation(bool grappling) { animator->SetBool("IsGrappling", grappling); }
    void HitOn() { animator->SetBool("Hit", true); }
    void HitOff() { animator->SetBool("Hit", false); }
    void DeathOn();

    // Metres and seconds.
    float MoveSpeed = 2;
    float RunSpeed = 5;  // follows the character's agility
    float SprintSpeed = 8;
    float MoveSpeedMultiplier = 1;  // less while it aims
    float MoveSpeedAdditionalMultiplier = 0;
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    float JumpTimeout = 0.5f;
    float FallTimeout = 0.15f;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    LayerMask GroundLayers;
    float hoverHeight = 1.5f;
    float hoverForce = 10;
    float hoverDamping = 0.5f;

    bool Grounded = true;
    bool inputActive = true;
    bool updateEnabled = false;  // otherwise it only falls
    bool crouched = false;
    bool ThirdPersonCamEnabled = false;  // it is aiming
    bool rotateWithCamera = true;
    bool isHovering = false;
    bool isGrappling = false;

    std::shared_ptr<Inputs::PlayerInputData> inputs = std::make_shared<Inputs::PlayerInputData>();
    Vantrel::PlayableCharacter* playableCharacter = nullptr;
    Vantrel::Dredgeling::NetworkPlayerWeaponManager* weaponManager = nullptr;
    Vantrel::Dredgeling::PlayerUI* playerUI = nullptr;
    Vantrel::IK_Controls* ikControls = nullptr;
    Vantrel::SyncCameraRotationY* cameraReferences = nullptr;
    Vantrel::CamControl* camControl = nullptr;
    Vantrel::CamControl* freeLookCamControl = nullptr;
    Joystick* variableJoystick = nullptr;
    Animator* animator = nullptr;
    CharacterController* controller = nullptr;
    CapsuleCollider* capsuleCollider = nullptr;  // the hit box
    Object* cameraTarget = nullptr;
    Object* aimTarget = nullptr;

private:
    void OnStart() override;
    void OnFrame() override;
    void Steer();
    void Look();
    void ReadStick();

    // These run on every peer, from what is networked.
    void LeanWithAim();
    void FitHitBox();
    void NoticeLanding();

    void GroundedCheck();
    void ZiplineGroundCheck();
    void JumpAndGravity();
    void Hover();
    void Fall();
    void ApplyGravity();
    void Move();
    float TargetSpeed();
    void Accelerate(float targetSpeed, float inputMagnitude);
    // Adds the vertical speed and any shove.
    void Step(Vec3 velocity);
    bool IsAtRest() const;

    float speed = 0;
    float targetRotation = 0;  // the yaw of the last movement
    float verticalVelocity = 0;
    float jumpTimeoutDelta = 0;
    float fallTimeoutDelta = 0;
    Vec3 shoveVelocity{};
    float shoveSecondsLeft = 0;
    Vec3 restPosition{};
    double restUntil = 0;
    float shownPitch = 0;
    bool shownCrouched = false;
    float secondsAirborne = 0;
};

// Turns the events of a character's clips into footsteps and the ends of its gestures.
class AnimationEvents final : public Component {
public:
    explicit AnimationEvents(ThirdPersonController& mover) : mover(mover) {}

    void PlayWalkSFX() { walk->Play(); }
    void PlayJumpSFX() { jump->Play(); }
    void PlayRunSFX() { run->Play(); }

    AudioSource* walk = nullptr;
    AudioSource* jump = nullptr;
    AudioSource* run = nullptr;

private:
    void OnWake() override { mover.animator->onEvent.Connect(this, &AnimationEvents::Dispatch); }
    void Dispatch(const std::string& event);

    ThirdPersonController& mover;
};

}  // namespace Quorvane::Utilities::Demo

namespace Quorvane::Vantrel {
using Utilities::Demo::ThirdPersonController;
}
