/*
 * Runs a character's turn on each peer, from its start through its phases to its end. `hasTurn`
 * guards the whole: starting sets it, ending clears it, and phase changes or aim cameras that
 * arrive outside a turn are ignored. Every peer gets the camera, the announcement and the signals,
 * while the controls go only to the peer that holds `playerObject`. Ending undoes what starting
 * and aiming switched on.
 */
#include "engine/render/line_renderer.h"
#include "kit/messages/message_lines.h"
#include "match/abilities/ability_control.h"
#include "match/abilities/zipline/zipline_rope.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/playable_character.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/combat/weapons/ranged_weapon.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/hud/turn/player_ui.h"

namespace Quorvane::Vantrel {

void PlayableCharacter::StartTurn() {
    // A repeated RPC, a dead character or a match that is not being played leaves everything as it
    // was.
    if (hasTurn || hasDied || !GameController::instance()->IsPlaying()) return;
    hasTurn = true;
    ShowProjection(HasStateAuthority());
    // Runs before `TakeControls`, so abilities that last until now have ended by the time the
    // buttons and countdowns are set up.
    DeactivateAbilitiesAtTurnStart();
    if (playerObject) TakeControls();

    const ThirdPersonController& mover = *thirdPersonController;
    ThirdPersonCameraController::instance()->Setup(mover.cameraTarget, mover.aimTarget);
    TextFade::instance()->DisplayTurnText(NickName.Get() + "'s Turn");
    PlaySound(playerObject ? "match/your_turn" : "match/turn_start");
    ResetJoystickOnTurnStart();
    onTurnStarted.Emit();
}

void PlayableCharacter::TakeControls() {
    playerUI->GetObject().SetActive(true);
    playerUI->SetAimButton();
    playerUI->SetJumpButton();
    playerUI->SetShootButton();
    playerUI->UpdateAbilityCountDown();
    if (const RaceSCRO* asset = Race()) {
        playerUI->SetAbility1Button(*asset->abilitySOs[0], true);
        playerUI->SetAbility2Button(*asset->abilitySOs[1], true);
    }
    thirdPersonController->inputActive = true;
    thirdPersonController->ThirdPersonCamEnabled = false;
    ToggleThirdPersonControllerUpdate(true);
    turnPhase = TurnPhase::Movement;
    SetActive(true);
}

void PlayableCharacter::EndTurn() {
    // Takes the flag and clears it in one step, so a second call does nothing and `onTurnEnded`
    // fires once a turn.
    if (!std::exchange(hasTurn, false)) return;
    if (ZiplineRope* zipline = playerWeaponManager->zipline; zipline && zipline->IsInUse()) {
        LogError("Zipline Stop");
        zipline->StopZiplineMovement();
    }
    ShowProjection(false);
    ActivateTDCamera();
    turnPhase = TurnPhase::None;
    playerUI->SetShootButton();
    playerUI->GetObject().SetActive(false);
    playerWeaponManager->canShowTrajectory = false;
    playerWeaponManager->canShowZiplineTrajectory = false;
    DeactivateAbilitiesAtTurnEnd();
    ToggleThirdPersonControllerUpdate(false);
    SetActive(false);
    // `ShowProjection` returns early when the current weapon is not a ranged one, so the line is
    // switched off here as well.
    GameController::instance()->line->SetEnabled(false);
    onTurnEnded.Emit();
}

// `isActive` is the networked state, `ActiveCharacter` the owner's own pointer; they are written
// together so that they agree. `SetPosition` also comes through here to clear both.
void PlayableCharacter::SetActive(bool active) {
    isActive = active;
    if (playerObject) playerObject->playerObject.ActiveCharacter = active ? this : nullptr;
}

void PlayableCharacter::ShowProjection(bool shown) {
    auto* weapon = dynamic_cast<RangedWeapon*>(playerWeaponManager->currentWeapon.Get());
    // Only lobbed weapons may show the projection, but hiding it works for any ranged weapon, so
    // one shown earlier can be cleared.
    if (!weapon || (shown && !weapon->weaponData->IsLobbed())) return;
    weapon->showProjection = shown;
    GameController::instance()->line->SetEnabled(shown);
}

// A phase that comes after the turn's end would pause the next player's timer.
void PlayableCharacter::ChangeTurnPhase(TurnPhase phase) {
    if (!hasTurn) return;
    turnPhase = phase;
    if (phase == TurnPhase::Action) {
        ToggleThirdPersonControllerUpdate(false);
        LevelController::instance()->PauseTimer();
        // Acting gives camouflage away. The phase RPC has already reached each peer, so the
        // control is called directly.
        abilityControl->ToggleCamoflageAbility(false);
    } else if (phase == TurnPhase::Aiming) {
        thirdPersonController->ThirdPersonCamEnabled = true;
        thirdPersonController->ResetToIdleState();
    }
}

void PlayableCharacter::ActivateTDCamera() {
    ThirdPersonCameraController::instance()->ActivatePrimaryCamera();
}

void PlayableCharacter::ActivateAimCamera(float rotation, NetworkBehaviour* weapon) {
    // An aim request that arrives after the turn has ended must not pull the camera away from
    // whoever plays next.
    if (hasTurn) ThirdPersonCameraController::instance()->ActivateAimCamera(rotation, dynamic_cast<Weapon*>(weapon));
}

void PlayableCharacter::ToggleLookAroundCam(bool on) {
    ThirdPersonCameraController::instance()->ToggleLookAroundCam(on);
}

void PlayableCharacter::ResetJoystickOnTurnStart() {
    thirdPersonController->variableJoystick->Reset();
}

}  // namespace Quorvane::Vantrel
