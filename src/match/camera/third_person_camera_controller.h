#pragma once

#include "engine/camera/camera.h"
#include "engine/camera/shot_sequence.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/singleton.h"
#include "kit/input/player_inputs.h"

namespace Quorvane::Vantrel {
class MinimapCameraFollow;
class ShotFocus;
class Weapon;
namespace Dredgeling {
class NetworkPlayerWeaponManager;
}
}  // namespace Quorvane::Vantrel

namespace Quorvane::Utilities::Demo {

// A peer's cameras. They follow whichever character has the turn. Their priorities lie in 0..5.
class ThirdPersonCameraController final : public Singleton<ThirdPersonCameraController> {
public:
    // Over the right shoulder, and a little ahead.
    static constexpr Vec3 kShoulder{0.74f, 0.25f, 0};
    static constexpr Aim kFrontAim{{0.74f, 0.25f, 1}, 0.05f, 0.05f};
    static constexpr float kRoomToAim = 5;  // metres that an aim view must see free ahead

    void Setup(Object* target, Object* aimTarget);

    void ActivatePrimaryCamera();
    // Chooses by the weapon's type, which may be empty.
    void ActivateAimCamera(float rotation, const Vantrel::Weapon* currentWeapon);
    void SyncTPAndAimCameraRot();
    void ResetCameraToFront();
    void ToggleThirdPersonAimPrimCam(bool toggle);
    bool IsObstacleInFront(float distance) const;
    bool HasRoomForFarAim() const;

    void ToggleLookAroundCam(bool toggle);
    // Degrees to the right and down.
    void CameraRotationUsingJoystick(Vec2 turn);

    void GoToTeleportMode(Vec3 place);
    void ReturnFromTeleportMode();

    // On every peer.
    void SyncedFiringSequence(Object* target);
    // Shows the shooter and then follows `target`, or the follow target when that is empty.
    void FiringSequence(Object* target);
    // Shows a blow from the side, since from behind the attacker would hide it.
    void StrikeSequence();
    void ForceEndFiringSequence();
    void ShowResult();
    void SlowMo(float duration) { StartRoutine(SlowDown(duration)); }

    // These turn the follow target itself: by the look input, and without it.
    void CameraRotation();
    void StabiliseCameraRotationWithJoystick();
    static float ClampAngle(float angle, float min, float max);

    // Those that follow the character whose turn it is.
    std::array<VirtualCamera*, 5> PlayerViews() const {
        return {primaryCamera, fpsCamera, shoulderCamera, farAimCamera, lookAroundCam};
    }

    float CameraSensitivity = 0.5f;
    float TopClamp = 70;
    float BottomClamp = -30;
    float CameraAngleOverride = 0;
    bool LockCameraPosition = false;
    bool lookAroundCamActive = false;
    float targetYaw = 0;
    float targetPitch = 0;
    Handle<Object> CameraFollowTarget;

    Object* mainCamera = nullptr;
    VirtualCamera* currentCam = nullptr;
    VirtualCamera* primaryCamera = nullptr;
    VirtualCamera* fpsCamera = nullptr;
    VirtualCamera* shoulderCamera = nullptr;
    VirtualCamera* farAimCamera = nullptr;
    VirtualCamera* lookAroundCam = nullptr;
    VirtualCamera* TeleportCamera = nullptr;
    VirtualCamera* TL_Cam1 = nullptr;
    VirtualCamera* TL_CamFollower = nullptr;
    VirtualCamera* strikeCamera = nullptr;
    VirtualCamera* handoverCamera = nullptr;  // swings over the map from one character to the next
    ShotSequence* firingSequence = nullptr;
    ShotSequence* handover = nullptr;
    Vantrel::ShotFocus* shotFocus = nullptr;
    Vantrel::MinimapCameraFollow* minimapCamera = nullptr;
    // Both start hidden.
    Camera* xRayCam = nullptr;
    Camera* teleportCam = nullptr;

private:
    void OnWake() override { BecomeInstance(); }
    void OnFrame() override;
    void FrameWeapon();
    void SwitchTo(VirtualCamera& camera);
    bool IsAimView(const VirtualCamera* camera) const;
    Routine SlowDown(float duration);

    Handle<Vantrel::Dredgeling::NetworkPlayerWeaponManager> weapons;  // of the character that it follows
    std::shared_ptr<Inputs::PlayerInputData> inputs = std::make_shared<Inputs::PlayerInputData>();
};

ThirdPersonCameraController& AddCameraRig(Object& root);

}  // namespace Quorvane::Utilities::Demo

namespace Quorvane::Vantrel {
using Utilities::Demo::ThirdPersonCameraController;
}
