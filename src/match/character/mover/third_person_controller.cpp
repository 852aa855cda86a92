/*
 * Chooses each frame how a character moves and turns input into that movement. OnFrame first
 * updates the pose on every copy, then goes on only with state authority: a zipline ride just has
 * its ground checked, a character without updates or input falls, and otherwise Look turns it
 * before Steer reads the stick and moves it. The other methods mostly set flags and input values
 * that the following frames act on.
 */
#include "match/character/mover/third_person_controller.h"

#include "engine/scene/tweens.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/input_glue.h"
#include "match/character/playable_character.h"
#include "match/combat/weapons/ik_controls.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/hud/turn/cam_control.h"

// The mover's controls. Its movement and its animation have files of their own.
namespace Quorvane::Utilities::Demo {
namespace {

constexpr float kSprintStick = 0.99f, kRunStick = 0.6f, kDeadStick = 0.2f;
constexpr float kHoverStep = 0.5f, kStartingHover = 1.5f, kHighestHover = 6.5f;
constexpr float kCameraResetSeconds = 0.5f;

}  // namespace

void ThirdPersonController::Setup(std::shared_ptr<Inputs::PlayerInputData> record) {
    const auto* layer = Inputs::PlayerInputs::instance();
    // With neither a record nor an input layer the mover keeps the record it has, at first the
    // blank one it was built with.
    if (record || layer) inputs = record ? std::move(record) : layer->inputs;
}

void ThirdPersonController::OnStart() {
    jumpTimeoutDelta = JumpTimeout;
    fallTimeoutDelta = FallTimeout;
    animator->SetBool("Grounded", true);
}

void ThirdPersonController::OnFrame() {
    LeanWithAim();
    FitHitBox();
    NoticeLanding();
    if (!controller->IsRunning() || !playableCharacter->HasStateAuthority()) return;
    // Returning here keeps the stick and gravity from moving it during a ride.
    if (isGrappling) return ZiplineGroundCheck();
    if (!updateEnabled) return Fall();
    Look();
    inputActive ? Steer() : Fall();
}

void ThirdPersonController::Steer() {
    ReadStick();
    isHovering ? Hover() : JumpAndGravity();
    // Comes after the vertical speed is set, so a jump that starts in this frame already counts as
    // leaving the ground.
    GroundedCheck();
    if (!crouched) Move();
}

void ThirdPersonController::Look() {
    auto* rig = ThirdPersonCameraController::instance();
    if (!rig) return;
    const bool looksAround = !rotateWithCamera && freeLookCamControl->IsDragging();
    if (looksAround != rig->lookAroundCamActive) rig->ToggleLookAroundCam(looksAround);
    if (looksAround) return rig->CameraRotationUsingJoystick(freeLookCamControl->Turn(rig->CameraSensitivity));

    const Vec2 turn = camControl->Turn(rig->CameraSensitivity);
    if (turn == Vec2(0)) return;
    // Multiplying on the left turns the body about the world's upright axis. Pitch goes to the
    // camera reference instead, so the body stays level.
    GetObject().SetRotation(glm::normalize(Euler(0, turn.x, 0) * GetObject().Rotation()));
    cameraReferences->Rotate(turn.y);
}

// Walking off while the view is turned round on its own brings the character back to face its front.
void ThirdPersonController::ReadStick() {
    const Vec2 stick = variableJoystick->Direction();
    const auto* rig = ThirdPersonCameraController::instance();
    if (stick != Vec2(0) && rig && rig->lookAroundCamActive) GetObject().SetLocalRotation(kNoRotation);
    inputs->move = Length(stick) >= kDeadStick ? stick : Vec2(0);
    // Only the forward part counts: a stick at (0, 1) sprints, while (1, 0) is just as long but
    // runs.
    inputs->sprint = stick.y > kSprintStick && !ThirdPersonCamEnabled;
    inputs->run = !inputs->sprint && Length(stick) >= kRunStick;
    // Cleared every frame while aiming or crouched, so a press made then is not saved up for
    // later.
    if (ThirdPersonCamEnabled || crouched) inputs->jump = false;
    if (!isHovering) inputs->sprint ? ikControls->DisableAllIK() : ikControls->EnableIK();
}

// While it rides the zipline, jumping lets go.
void ThirdPersonController::JumpInput() {
    if (animator->GetBool("IsGrappling")) return weaponManager->StopZiplineMovement();
    inputs->jump = true;
}

void ThirdPersonController::ToggleCrouch(bool toggle) {
    crouched = toggle;
    // FitHitBox reads this flag, so the hit box shrinks and grows with it.
    animator->SetBool("Crouch", toggle);
    ResetToIdleState();
}

void ThirdPersonController::ToggleHovering(bool hovering) {
    isHovering = hovering;
    hoverHeight = kStartingHover;
    animator->SetBool("IsHovering", hovering);
    animator->SetBool("Jump", hovering);
    ikControls->DisableAllIK();
}

void ThirdPersonController::IncreaseFlightHeight() {
    // From the starting 1.5, ten steps of 0.5 reach the top at 6.5, and further calls change
    // nothing.
    if (isHovering) hoverHeight = std::min(hoverHeight + kHoverStep, kHighestHover);
}

void ThirdPersonController::DecreaseFlightHeight() {
    if (isHovering) hoverHeight = std::max(hoverHeight - kHoverStep, kHoverStep);
}

void ThirdPersonController::ResetToIdleState() {
    inputs->move = Vec2(0);
    inputs->jump = inputs->run = inputs->sprint = false;
    speed = verticalVelocity = 0;
    for (const char* parameter : {"FreeFall", "Sprinting", "SpeedX", "SpeedY"}) animator->SetFloat(parameter, 0);
    if (!isHovering && playableCharacter->HasStateAuthority()) ikControls->EnableIK();
}

void ThirdPersonController::ResetCameraToFront() {
    if (auto* rig = ThirdPersonCameraController::instance()) rig->ResetCameraToFront();
    // The drag is looked at when the delay ends, not now, so a player who is looking around by
    // then keeps the free view.
    const auto turnWithCamera = [this] { rotateWithCamera = !freeLookCamControl->IsDragging(); };
    Tweens::DelayedCall(*this, kCameraResetSeconds, turnWithCamera, Tweens::TimeBase::Real);
}

}  // namespace Quorvane::Utilities::Demo
