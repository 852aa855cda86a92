/*
 * Takes the selected weapon into its aim and back out. A weapon with a twin is swapped for it on
 * the spot, while any other goes through a timed camera change with the controls hidden. In both
 * cases the aim button turns into the back button, and `GoBack` picks the way out that matches the
 * way in. While a camera aim lasts, each frame also checks for an obstacle and leaves the aim if
 * one is too near.
 */
#include "base/waits.h"
#include "kit/messages/message_lines.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/playable_character.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/hud/turn/player_ui.h"
#include "match/hud/turn/shot_marker.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

constexpr float kWallCheckMetres = 5;

}  // namespace

// The axe and the thrown axe are each other's twins, and so are the daggers. Nothing else has one.
const WeaponData* PlayerUI::Twin() const {
    const auto find = [this](WeaponName name) { return weaponManager->FindWeapon(name)->weaponData; };
    switch (selectedWeapon->weaponName) {
        case WeaponName::Axe: return find(WeaponName::Ranged_Axe);
        case WeaponName::Dagger: return find(WeaponName::Ranged_Dagger);
        case WeaponName::Ranged_Axe: return find(WeaponName::Axe);
        case WeaponName::Ranged_Dagger: return find(WeaponName::Dagger);
        default: return nullptr;
    }
}

void PlayerUI::Aim() {
    playableCharacter->RPCChangeTurnPhase(TurnPhase::Aiming);
    // Throwing does not set `isAiming`, so the obstacle check in `OnFrame` does not apply to it.
    if (Twin()) return SetThrowMode(true);
    StartRoutine(AimTransition());
}

void PlayerUI::SetBackButton(std::function<void()> action) {
    aimButton->icon->picture = Utilities::UI::IconPath("back");
    ConfigureButton(aimButton, "", std::move(action));
    Show({aimButton}, true);
}

void PlayerUI::GoBack() {
    // Cleared at once, so that `OnFrame` does not call this again during the second that
    // `CancelAim` waits.
    isAiming = false;
    SetAimButton();
    if (selectedWeapon->IsThrownTwin()) return SetThrowMode(false);
    StartRoutine(CancelAim());
}

Routine PlayerUI::AimTransition() {
    playableCharacter->ToggleThirdPersonControllerUpdate(false);
    const float yaw = EulerAngles(playableCharacter->GetObject().Rotation()).y;
    playableCharacter->RPC_ActivateTPCamera(yaw, weaponManager->currentWeapon.Get());
    ToggleGameplayUI(false);
    co_await Seconds(kTransitionSeconds);

    playableCharacter->ToggleThirdPersonControllerUpdate(true);
    weaponManager->canShowTrajectory = true;
    crossHair->SetActive(selectedWeapon->weaponType != WeaponType::Mortar);
    Show({shootButton, joystick}, true);
    SetBackButton([this] { GoBack(); });
    // Set last, so the obstacle check cannot end an aim whose transition is still running.
    isAiming = true;
}

void PlayerUI::OnFrame() {
    // The cast gives null for a weapon that is not ranged, which empties the marker just as a
    // spent attack does.
    shotMarker->weapon = weaponActive ? nullptr : dynamic_cast<RangedWeapon*>(weaponManager->currentWeapon.Get());
    // Left null when not aiming, so the test below covers that case as well as a missing camera
    // controller.
    const auto* rig = isAiming ? ThirdPersonCameraController::instance() : nullptr;
    if (!rig || !rig->IsObstacleInFront(kWallCheckMetres)) return;
    if (auto* banner = TextFade::instance()) banner->DisplayTurnText("Too hemmed in to aim: step into the open");
    GoBack();
}

Routine PlayerUI::CancelAim() {
    if (auto* rig = ThirdPersonCameraController::instance()) rig->SyncTPAndAimCameraRot();
    weaponManager->canShowTrajectory = false;
    playableCharacter->RPCActivateTDCamera();
    ToggleGameplayUI(false);
    co_await Seconds(kTransitionSeconds);

    thirdPersonController->ThirdPersonCamEnabled = false;
    playableCharacter->RPCChangeTurnPhase(TurnPhase::Movement);
    ToggleGameplayUI(true);
}

void PlayerUI::SetThrowMode(bool throwing) {
    // The same swap serves both directions: Axe becomes Ranged_Axe on the way in, and Ranged_Axe
    // becomes Axe on the way out. The selected weapon must therefore have a twin, which both
    // callers check first.
    selectedWeapon = Twin();
    const WeaponName name = selectedWeapon->weaponName;
    // The swap is already done, so either name of the pair can turn up here; what remains is a
    // dagger.
    if (name == WeaponName::Axe || name == WeaponName::Ranged_Axe) {
        weaponManager->ToggleAxeThrowMode(throwing);
    } else {
        weaponManager->ToggleDaggerThrowMode(throwing);
    }
    Show({joystick, jumpButton, backpackButton, crouchButton}, !throwing);
    ShowAbilityButtons(!throwing);
    ShowSelectedWeapon();
    crouchBlocked = throwing;
    // `Aim` has already announced the aiming phase, so only the way out goes on to announce
    // movement.
    if (throwing) return SetBackButton([this] { GoBack(); });

    playableCharacter->RPCChangeTurnPhase(TurnPhase::Movement);
    thirdPersonController->ThirdPersonCamEnabled = false;
}

}  // namespace Quorvane::Vantrel::Dredgeling
