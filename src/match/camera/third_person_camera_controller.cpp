/*
 * Chooses the view that a peer looks through, and turns the character's follow target by the look
 * input. Setup binds the views to a character; without a CameraFollowTarget the sequences, the
 * result view and the turning have nothing to work on. SwitchTo keeps one of the player and
 * teleport views active, while shots play over them through a ShotSequence. FiringSequence and
 * StrikeSequence share firingSequence and refill it before they play it. OnFrame steers the far
 * aim view, eases the primary view towards the weapon's stance and keeps its pose equal to that of
 * an active aim view.
 */
#include "match/camera/third_person_camera_controller.h"

#include "base/waits.h"
#include "engine/physics/physics.h"
#include "kit/input/input_controller.h"
#include "match/camera/firing_camera.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/hud/turn/minimap.h"
#include "match/world/layers.h"

namespace Quorvane::Utilities::Demo {
namespace {

using Vantrel::WeaponType;

// Steep, so that the drop to the shoulder runs down the open column above the character, not through canopies.
constexpr float kHandoverPitch = 68;
constexpr float kHandoverDistance = 5;  // to the next character; less needs no swing
constexpr float kFarAimPitch = 8;
constexpr float kShooterSeconds = 0.4f, kLongestFlightSeconds = 14, kStrikeSeconds = 4;

// Where the primary camera stands and looks, in the frame of the character's aim.
struct Stance {
    Vec3 offset, sight;
};

// From straight behind an arc is a line, so the camera steps aside for one, and looks up for a high one.
Stance StanceFor(const Vantrel::Weapon* weapon) {
    // No weapon counts as a ranged one, which leads to the plain shoulder stance at the end.
    const WeaponType type = weapon ? weapon->weaponData->weaponType : WeaponType::Ranged;
    if (type == WeaponType::Throwable) return {{1.9f, 1, 0}, {1.7f, 0.9f, 1}};
    if (type == WeaponType::Mortar) return {{2, 0.3f, 0}, {1.8f, 1.5f, 1}};
    return {ThirdPersonCameraController::kShoulder, ThirdPersonCameraController::kFrontAim.offset};
}

float YawOf(const Object& object) {
    return EulerAngles(object.Rotation()).y;
}

// Signed, so that it can be clamped against BottomClamp and TopClamp: 350 degrees becomes -10,
// where a clamp of 350 itself would give 70.
float PitchOf(const Object& object) {
    return DeltaAngle(0, EulerAngles(object.Rotation()).x);
}

void TakePose(VirtualCamera& camera, const VirtualCamera& from) {
    camera.GetObject().SetPose(from.GetObject().Position(), from.GetObject().Rotation());
}

}  // namespace

void ThirdPersonCameraController::Setup(Object* target, Object* aimTarget) {
    // A running shot and slow motion end even when there is no new target; in that case the views
    // stay bound as they were.
    ForceEndFiringSequence();
    if (!target) return;
    CameraFollowTarget = target;
    for (VirtualCamera* camera : {primaryCamera, shoulderCamera, farAimCamera, lookAroundCam, handoverCamera})
        camera->follow = target;
    primaryCamera->lookAt = target;
    fpsCamera->follow = aimTarget;
    for (VirtualCamera* camera :
         {primaryCamera, fpsCamera, shoulderCamera, farAimCamera, lookAroundCam, handoverCamera, TL_Cam1, strikeCamera})
        camera->body = target->Parent();
    weapons = target->GetInParent<Vantrel::NetworkPlayerWeaponManager>();
    // Without this the next CameraRotation would swing the new character round to the yaw of the
    // last one.
    targetYaw = YawOf(*target);
    // With no input layer the present data stays, at first a default-made one, so inputs can be
    // read before any layer exists.
    if (const auto* layer = Inputs::PlayerInputs::instance()) inputs = layer->inputs;
    minimapCamera->GetObject().SetActive(true);
    minimapCamera->activePlayer = target;

    ActivatePrimaryCamera();
    // SwitchTo has just cleared this flag, so it has to be set after the switch.
    lookAroundCamActive = true;
    handoverCamera->GetObject().SetRotation(Euler(kHandoverPitch, targetYaw, 0));
    // At the rig's distance of 5.5 m this is 10.5 m: a main camera farther than that from the new
    // target gets the swing over the map, a nearer one blends straight to the primary view.
    const float reach = primaryCamera->framing.distance + kHandoverDistance;
    if (Distance(mainCamera->Position(), target->Position()) > reach) handover->Play();
}

// The mortar's camera stays nearly level, to keep the whole arc in view however the barrel is tilted.
void ThirdPersonCameraController::OnFrame() {
    constexpr float kFarAimShare = 0.3f;
    if (inputs->zoom && inputs->zoomAmount > 0) primaryCamera->framing.distance = inputs->zoomAmount;
    if (currentCam == farAimCamera && CameraFollowTarget) {
        // With the target pitched to -30 degrees this gives -1, and at 70 it gives 29.
        const float pitch = kFarAimPitch + PitchOf(*CameraFollowTarget) * kFarAimShare;
        farAimCamera->GetObject().SetRotation(Euler(pitch, YawOf(*CameraFollowTarget), 0));
    }
    FrameWeapon();
    if (IsAimView(currentCam)) TakePose(*primaryCamera, *currentCam);  // where the wall check looks from
    if (xRayCam->IsRunning()) xRayCam->fieldOfView = mainCamera->Get<Camera>()->fieldOfView;
}

void ThirdPersonCameraController::FrameWeapon() {
    constexpr float kRate = 7;
    const Stance stance = StanceFor(weapons ? weapons->currentWeapon.Get() : nullptr);
    // Each frame covers a share of the way that is left, so a change of weapon glides and does not
    // jump.
    const float share = EaseShare(kRate, Time().deltaTime);
    primaryCamera->framing.offset = Lerp(primaryCamera->framing.offset, stance.offset, share);
    primaryCamera->aim.offset = Lerp(primaryCamera->aim.offset, stance.sight, share);
}

// The camera passed in must be one of the six listed here, or all six end up hidden. The handover,
// firing and strike views are left alone, because their sequences show them.
void ThirdPersonCameraController::SwitchTo(VirtualCamera& camera) {
    for (VirtualCamera* other : {primaryCamera, fpsCamera, shoulderCamera, farAimCamera, lookAroundCam, TeleportCamera})
        other->GetObject().SetActive(other == &camera);
    currentCam = &camera;
    lookAroundCamActive = currentCam == lookAroundCam;
}

void ThirdPersonCameraController::ActivatePrimaryCamera() {
    SwitchTo(*primaryCamera);
}

void ThirdPersonCameraController::ActivateAimCamera(float rotation, const Vantrel::Weapon* currentWeapon) {
    const WeaponType type = currentWeapon ? currentWeapon->weaponData->weaponType : WeaponType::Ranged;
    // A mortar without room for the high camera falls through to the shoulder view, which
    // throwables use too.
    const bool isFar = type == WeaponType::Mortar && HasRoomForFarAim();
    VirtualCamera& camera = type == WeaponType::Ranged ? *fpsCamera : isFar ? *farAimCamera : *shoulderCamera;
    // The pose is taken before the switch, so that aiming starts from where the primary view
    // looked.
    TakePose(camera, *primaryCamera);
    SwitchTo(camera);
    targetYaw = rotation;
}

// False when a ledge or wall would squeeze the high camera into the character's own head.
bool ThirdPersonCameraController::HasRoomForFarAim() const {
    constexpr float kLeastShare = 0.6f;
    if (!CameraFollowTarget) return false;
    const Framing& framing = farAimCamera->framing;
    const Vec3 wanted =
        Euler(kFarAimPitch, YawOf(*CameraFollowTarget), 0) * (framing.offset - kForward * framing.distance);
    const Ray toCamera{CameraFollowTarget->Position(), Normalized(wanted)};
    const auto hit = Physics::CastRay(toCamera, Length(wanted), {framing.walls, CameraFollowTarget});
    // With the rig's offset of 3 and 3.5 m and distance of 9 m, the camera wants to stand about
    // 10.1 m away. A hit at 5 m is under the limit of about 6.1 m and refuses it; one at 7 m lets
    // it pass.
    return !hit || hit->distance > Length(wanted) * kLeastShare;
}

void ThirdPersonCameraController::SyncTPAndAimCameraRot() {
    primaryCamera->GetObject().SetRotation(fpsCamera->GetObject().Rotation());
}

void ThirdPersonCameraController::ResetCameraToFront() {
    // FrameWeapon goes on easing the aim's offset, so with a throwable or a mortar in hand it
    // drifts back to that weapon's stance.
    primaryCamera->aim = kFrontAim;
    primaryCamera->lookAt = primaryCamera->follow;
}

void ThirdPersonCameraController::ToggleThirdPersonAimPrimCam(bool toggle) {
    for (VirtualCamera* camera : {primaryCamera, farAimCamera}) camera->lookAt = camera->follow;
    // No view is switched here; the flag holds until the next SwitchTo overwrites it.
    lookAroundCamActive = toggle;
}

bool ThirdPersonCameraController::IsAimView(const VirtualCamera* camera) const {
    return camera == fpsCamera || camera == shoulderCamera || camera == farAimCamera;
}

bool ThirdPersonCameraController::IsObstacleInFront(float distance) const {
    // While an aim view is active, OnFrame keeps the primary view at its pose, so this ray follows
    // the aim as well.
    const Object& view = primaryCamera->GetObject();
    const Object* character = CameraFollowTarget ? CameraFollowTarget->Parent() : nullptr;
    return Physics::CastRay({view.Position(), view.Forward()}, distance, {Vantrel::Layers::kSolid, character})
        .has_value();
}

void ThirdPersonCameraController::ToggleLookAroundCam(bool toggle) {
    // The far aim view ignores both directions of the toggle, so it is left only by another
    // switch.
    if (currentCam == farAimCamera) return;
    if (toggle) TakePose(*lookAroundCam, *primaryCamera);
    SwitchTo(toggle ? *lookAroundCam : *primaryCamera);
}

// Turns to face the last fighter in view from a little above, so that the match closes on a face, not a back.
void ThirdPersonCameraController::ShowResult() {
    constexpr float kResultPitch = 12;
    ForceEndFiringSequence();
    if (!CameraFollowTarget) return;
    // A character that faces 30 degrees is seen by a camera that looks along 210, which puts the
    // camera in front of it.
    lookAroundCam->GetObject().SetRotation(Euler(kResultPitch, YawOf(*CameraFollowTarget) + 180, 0));
    SwitchTo(*lookAroundCam);
}

void ThirdPersonCameraController::CameraRotationUsingJoystick(Vec2 turn) {
    Object& view = lookAroundCam->GetObject();
    // Only the pitch is limited: 65 degrees plus a turn of 10 stops at 70 with the default clamp,
    // while the yaw may go all the way round.
    view.SetRotation(Euler(std::clamp(PitchOf(view) + turn.y, BottomClamp, TopClamp), YawOf(view) + turn.x, 0));
}

void ThirdPersonCameraController::GoToTeleportMode(Vec3 place) {
    Object& view = TeleportCamera->GetObject();
    view.SetPosition({place.x, view.Position().y, place.z});
    SwitchTo(*TeleportCamera);
}

void ThirdPersonCameraController::ReturnFromTeleportMode() {
    ActivatePrimaryCamera();
}

void ThirdPersonCameraController::SyncedFiringSequence(Object* target) {
    if (auto* sync = Vantrel::CameraNetworkSync::instance()) sync->SyncedFiringSequence(target);
}

// Of a burst it follows the first shot.
void ThirdPersonCameraController::FiringSequence(Object* target) {
    // Later shots of a burst find the sequence playing and are dropped here. A strike uses the
    // same sequence, so it holds off a shot too.
    if (!CameraFollowTarget || firingSequence->IsPlaying()) return;
    constexpr float kShooterPitch = 8, kShooterYaw = -14;
    const float yaw = YawOf(*CameraFollowTarget);
    TL_Cam1->follow = CameraFollowTarget;
    TL_Cam1->GetObject().SetRotation(Euler(kShooterPitch, yaw + kShooterYaw, 0));
    shotFocus->Follow(target ? *target : *CameraFollowTarget, yaw);
    // The chase view may last 14 seconds, but ForceEndFiringSequence can cut it short at any
    // point.
    firingSequence->shots = {{TL_Cam1, kShooterSeconds}, {TL_CamFollower, kLongestFlightSeconds}};
    firingSequence->Play();
}

// From the right, unless a wall is there.
void ThirdPersonCameraController::StrikeSequence() {
    if (!CameraFollowTarget) return;
    constexpr float kPitch = 12, kYawAside = 68;
    constexpr Vec3 kBetweenThem{0, -0.2f, 1.7f};
    const Quat facing = Euler(0, YawOf(*CameraFollowTarget), 0);
    const Ray right{CameraFollowTarget->Position(), facing * kRight};
    const bool isWalled =
        Physics::CastRay(right, strikeCamera->framing.distance, {strikeCamera->framing.walls}).has_value();
    // A negative yaw turns the view to the left, so the camera stands on the right; a wall there
    // swaps the sides.
    const Quat view = Euler(kPitch, isWalled ? kYawAside : -kYawAside, 0);

    strikeCamera->follow = CameraFollowTarget;
    // The offset is read in the camera's own frame. Undoing the view's turn here leaves the point
    // 1.7 m ahead of the attacker, whichever side the camera takes.
    strikeCamera->framing.offset = Inverse(view) * kBetweenThem;
    strikeCamera->GetObject().SetRotation(facing * view);
    firingSequence->shots = {{strikeCamera, kStrikeSeconds}};
    firingSequence->Play();
}

void ThirdPersonCameraController::ForceEndFiringSequence() {
    firingSequence->Stop();
    StopAllRoutines();
    // A stopped SlowDown never reaches its own last line, so the speed of time is restored here,
    // after the routines have ended.
    Time().timeScale = 1;
}

Routine ThirdPersonCameraController::SlowDown(float duration) {
    constexpr float kSlowest = 0.1f;
    const float usual = std::exchange(Time().timeScale, kSlowest);
    // Waits and steps count in real time, since game time itself is slowed. For a duration of 2
    // the first second runs at 0.1, and half a second later a usual speed of 1 is back to 0.55.
    co_await RealSeconds(duration / 2);
    for (float elapsed = 0; elapsed < duration / 2; elapsed += Time().realDeltaTime) {
        Time().timeScale = Lerp(kSlowest, usual, elapsed / (duration / 2));
        co_await NextFrame();
    }
    // The loop ends without a step at exactly the full share, so the usual speed is set outright.
    Time().timeScale = usual;
}

void ThirdPersonCameraController::CameraRotation() {
    using Scheme = decltype(Inputs::InputController::controlScheme);
    constexpr float kLeastLook = 0.1f, kPointerGain = 2, kGamepadGain = 0.005f;
    if (Length(inputs->look) >= kLeastLook && !LockCameraPosition) {
        const auto* controller = Inputs::InputController::instance();
        const Scheme scheme = controller ? controller->controlScheme : Scheme::Mobile;
        // Without an input controller the scheme counts as mobile and gets the pointer's gain. At
        // the default sensitivity of 0.5 a pointer look of 10 turns by 10 degrees, a gamepad look
        // of 10 by 0.025.
        const bool byPointer = scheme == Scheme::Keyboard || scheme == Scheme::Mobile;
        const Vec2 turn = inputs->look * (byPointer ? kPointerGain : kGamepadGain) * CameraSensitivity;
        targetYaw += turn.x;
        targetPitch += turn.y;
    }
    StabiliseCameraRotationWithJoystick();
}

void ThirdPersonCameraController::StabiliseCameraRotationWithJoystick() {
    // Infinite limits leave only the wrap by a full turn, so the yaw can go round without growing
    // for ever.
    targetYaw = ClampAngle(targetYaw, -INFINITY, INFINITY);
    targetPitch = ClampAngle(targetPitch, BottomClamp, TopClamp);
    // The override is added after the clamp, so it can carry the pitch past the limits.
    if (CameraFollowTarget) CameraFollowTarget->SetRotation(Euler(targetPitch + CameraAngleOverride, targetYaw, 0));
}

float ThirdPersonCameraController::ClampAngle(float angle, float min, float max) {
    // One call takes off or adds a single turn: 400 becomes 40 and -370 becomes -10, while 350
    // stays as it is before the clamp.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

}  // namespace Quorvane::Utilities::Demo
