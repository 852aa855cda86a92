#include "match/camera/third_person_camera_controller.h"
#include "match/character/playable_character.h"
#include "match/hud/turn/player_ui.h"

namespace Quorvane::Vantrel {

const AbilitySO* PlayableCharacter::AbilityAt(int abilityNumber) const {
    const RaceSCRO* asset = Race();
    return asset && (abilityNumber == 0 || abilityNumber == 1) ? asset->abilitySOs[abilityNumber] : nullptr;
}

AbilityLifetime PlayableCharacter::ReturnAbilityLifetime(int abilityNumber) const {
    const AbilitySO* ability = AbilityAt(abilityNumber);
    return ability ? ability->lifetime : AbilityLifetime::none;
}

void PlayableCharacter::DeactivateAbilities(AbilityLifetime lifetime) {
    if (ability1Active && ReturnAbilityLifetime(0) == lifetime) ToggleAbility(0, false);
    if (ability2Active && ReturnAbilityLifetime(1) == lifetime) ToggleAbility(1, false);
}

void PlayableCharacter::ToggleAbility(int abilityNumber, bool activate) {
    const AbilitySO* ability = AbilityAt(abilityNumber);
    if (!ability) return;
    (abilityNumber == 0 ? ability1Active : ability2Active) = activate;
    if (ability->id != AbilityID::Fly) return;
    thirdPersonController->ToggleHovering(activate);
    if (activate) return;
    playerUI->StartAbilityCountDown(AbilityID::Fly);
    playerUI->flightPanel->SetActive(false);
}

void PlayableCharacter::SetTeleportButton(bool on) {
    playerUI->SetTeleportButton(on);
}

void PlayableCharacter::DisableTeleport() {
    ToggleThirdPersonControllerUpdate(true);
    ThirdPersonCameraController::instance()->ReturnFromTeleportMode();
    ability2Active = false;
}

}  // namespace Quorvane::Vantrel
