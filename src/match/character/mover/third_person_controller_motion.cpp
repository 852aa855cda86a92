/*
 * Works out a vertical speed from jumping, hovering or falling and a horizontal one from the
 * stick, then joins them with any shove in Step, which makes the one call that moves the
 * controller. Step also notes where the character came to rest. While IsAtRest holds, Fall and a
 * motionless Move skip the step and its collision work.
 */
#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/hud/turn/player_ui.h"

namespace Quorvane::Utilities::Demo {
namespace {

constexpr float kTerminalVelocity = 53;
constexpr float kGroundedVelocity = -2;  // keeps it pressed to the ground
constexpr float kPlungeVelocity = -6;
constexpr float kAimingSpeedShare = 0.3f;
constexpr float kShoveSeconds = 0.5f, kShoveHeight = 0.5f;
// How often one who stands still checks that the ground is still there.
constexpr double kRestSeconds = 0.3;

}  // namespace

void ThirdPersonController::GroundedCheck() {
    // The offset is negative, so subtracting it lifts the centre 0.14 above the feet; with a
    // radius of 0.28 the sphere reaches 0.14 below them.
    const Vec3 centre = GetObject().Position() - kUp * GroundedOffset;
    // A jump still touches the ground in its first frames and would otherwise count as landed.
    const bool isLeaving = verticalVelocity > 0;
    Grounded = !isLeaving &&
               (controller->IsGrounded() || Physics::AnyInSphere(centre, GroundedRadius, {GroundLayers, &GetObject()}));
    animator->SetBool("Grounded", Grounded);
    playerUI->ToggleCrouchButton(Grounded);
}

// A ride ends over a drop, and where the ground rises through the feet.
void ThirdPersonController::ZiplineGroundCheck() {
    constexpr float kTolerance = 0.02f;
    const Vec3 feet = GetObject().Position();
    // The ray starts above the feet, so ground that has risen past them is still hit from above.
    const auto ground =
        Physics::CastRay({feet + kUp * GroundedRadius, -kUp}, Physics::kFarthest, {GroundLayers, &GetObject()});
    if (!ground || ground->point.y > feet.y + kTolerance) weaponManager->StopZiplineMovement();
}

void ThirdPersonController::JumpAndGravity() {
    const float seconds = Time().deltaTime;
    if (Grounded) {
        const bool jumps = inputs->jump && jumpTimeoutDelta <= 0;
        // With a height of 1.2 and a gravity of -15 the jump starts at sqrt(36) = 6 metres a
        // second. Otherwise the floor of -2 keeps gravity from piling up while it stands.
        verticalVelocity = jumps ? std::sqrt(JumpHeight * -2 * Gravity) : std::max(verticalVelocity, kGroundedVelocity);
        animator->SetBool("Jump", jumps);
        fallTimeoutDelta = FallTimeout;
        // Runs down only on the ground and is refilled in the air, so the next jump waits half a
        // second after landing.
        jumpTimeoutDelta -= seconds;
    } else {
        // A press in the air is dropped, not kept for the landing.
        inputs->jump = false;
        jumpTimeoutDelta = JumpTimeout;
        fallTimeoutDelta -= seconds;
    }
    animator->SetBool("FreeFall", fallTimeoutDelta < 0);
    ApplyGravity();
}

void ThirdPersonController::ApplyGravity() {
    verticalVelocity = std::max(verticalVelocity + Gravity * Time().deltaTime, -kTerminalVelocity);
}

// With no ground in reach it holds its height.
void ThirdPersonController::Hover() {
    constexpr float kLift = 0.1f, kReach = 1;
    const Ray down{GetObject().Position() + kUp * kLift, -kUp};
    const auto ground = Physics::CastRay(down, kLift + hoverHeight + kReach, {GroundLayers, &GetObject()});
    // At a hover height of 1.5 and a hit at 1.2, the gap is 1.5 + 0.1 - 1.2 = 0.4 upwards.
    const float gap = ground ? hoverHeight + kLift - ground->distance : 0;
    const float seconds = Time().deltaTime;
    // Step multiplies by the frame time again, so dividing here makes the body cover just the
    // eased share of the gap. A frame of zero length must not divide.
    verticalVelocity = seconds > 0 ? gap * EaseShare(hoverForce / (1 + hoverDamping), seconds) / seconds : 0;
}

void ThirdPersonController::Fall() {
    if (IsAtRest()) return;
    if (Grounded) {
        verticalVelocity = std::max(verticalVelocity, kGroundedVelocity);
        // Hover does not run on this path, so touching the ground ends the hovering here.
        isHovering = false;
        for (const char* flag : {"FreeFall", "Jump", "IsHovering"}) animator->SetBool(flag, false);
    }
    if (verticalVelocity < kPlungeVelocity) animator->SetBool("FreeFall", true);
    ApplyGravity();
    Step({});
    GroundedCheck();
}

void ThirdPersonController::Shove(Vec3 displacement) {
    shoveVelocity = displacement / kShoveSeconds;
    shoveSecondsLeft = kShoveSeconds;
    // Gives sqrt(15), about 3.9 metres a second: up and down again in some 0.52 seconds, close to
    // the time the shove lasts.
    verticalVelocity = std::sqrt(kShoveHeight * -2 * Gravity);
    Grounded = false;
}

void ThirdPersonController::Move() {
    const float inputMagnitude = inputs->analogMovement ? Length(inputs->move) : 1;
    Accelerate(TargetSpeed(), inputMagnitude);

    const Vec2 direction = Normalized(inputs->move);
    // SpeedX takes the forward part and SpeedY the sideways part.
    animator->SetFloat("SpeedX", direction.y * speed);
    animator->SetFloat("SpeedY", direction.x * speed);
    animator->SetBool("Sprinting", inputs->sprint);
    if (!inputs->sprint) animator->SetFloat("MotionSpeed", inputMagnitude);

    if (direction != Vec2(0)) {
        const Object& view = Camera::Main() ? Camera::Main()->GetObject() : GetObject();
        // Stick up gives 0 degrees and stick right 90, to which the view's yaw is added. With the
        // stick released the last yaw stays, so slowing down keeps its direction.
        targetRotation = Degrees(std::atan2(direction.x, direction.y)) + EulerAngles(view.Rotation()).y;
    }
    if (speed > 0 || !IsAtRest()) Step(Euler(0, targetRotation, 0) * kForward * speed);
    inputs->zoom = controller->Velocity() == Vec3(0);
}

float ThirdPersonController::TargetSpeed() {
    RunSpeed = playableCharacter->playableCharacterData->Agility;
    MoveSpeedMultiplier = ThirdPersonCamEnabled ? kAimingSpeedShare : 1;
    if (inputs->move == Vec2(0)) return 0;
    const float gait = inputs->sprint ? SprintSpeed : inputs->run ? RunSpeed : MoveSpeed;
    // Walking while aiming gives 2 * (0.3 + 0) = 0.6 metres a second.
    return gait * (MoveSpeedMultiplier + MoveSpeedAdditionalMultiplier);
}

void ThirdPersonController::Accelerate(float targetSpeed, float inputMagnitude) {
    constexpr float kCloseEnough = 0.1f;
    const float current = Length(Flattened(controller->Velocity()));
    const bool eases = !isHovering && shoveSecondsLeft <= 0 && std::abs(current - targetSpeed) > kCloseEnough;
    // Easing starts from the measured speed, so a wall slows it. From 0 towards 5, a frame of 0.02
    // seconds covers a share of 0.2 and gives 1.
    speed = eases ? Lerp(current, targetSpeed * inputMagnitude, Time().deltaTime * SpeedChangeRate) : targetSpeed;
}

void ThirdPersonController::Step(Vec3 velocity) {
    // The last frame counts only the time the shove has left, so the parts add up to the whole
    // displacement.
    const float seconds = Time().deltaTime, shoved = std::min(seconds, shoveSecondsLeft);
    shoveSecondsLeft -= shoved;
    controller->Move((velocity + kUp * verticalVelocity) * seconds + shoveVelocity * shoved);

    const bool rests = Grounded && controller->IsGrounded() && controller->Velocity() == Vec3(0);
    restUntil = rests ? Time().time + kRestSeconds : 0;
    restPosition = GetObject().Position();
}

bool ThirdPersonController::IsAtRest() const {
    // The position must match exactly, so anything that moves the object ends the rest at once, as
    // does a jump or a shove.
    return Time().time < restUntil && verticalVelocity <= 0 && shoveSecondsLeft <= 0 &&
           GetObject().Position() == restPosition;
}

}  // namespace Quorvane::Utilities::Demo
