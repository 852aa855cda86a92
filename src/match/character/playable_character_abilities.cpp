/*
 * Switches the two abilities of the character's race on and off and ends them when their lifetime
 * runs out. An ability number is looked up in the race asset, its local flag is set, and its ID
 * then selects the effect. Some effects go out through RPCs of the level or the character, others
 * act on this peer's controls and HUD.
 */
#include "kit/messages/message_lines.h"
#include "match/abilities/ability_control.h"
#include "match/abilities/ground_teleport.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/flow/level_controller.h"
#include "match/hud/turn/player_ui.h"

namespace Quorvane::Vantrel {

// Null when the race has no asset or the number is neither 0 nor 1; callers treat that as having
// no ability.
const AbilitySO* PlayableCharacter::AbilityAt(int abilityNumber) const {
    const RaceSCRO* asset = Race();
    return asset && (abilityNumber == 0 || abilityNumber == 1) ? asset->abilitySOs[abilityNumber] : nullptr;
}

AbilityLifetime PlayableCharacter::ReturnAbilityLifetime(int abilityNumber) const {
    const AbilitySO* ability = AbilityAt(abilityNumber);
    return ability ? ability->lifetime : AbilityLifetime::none;
}

// The flags are plain members, not networked. Turn starts and ends run this on every peer, but
// only a peer where `ToggleAbility` switched the ability on has anything to end.
void PlayableCharacter::DeactivateAbilities(AbilityLifetime lifetime) {
    if (ability1Active && ReturnAbilityLifetime(0) == lifetime) ToggleAbility(0, false);
    if (ability2Active && ReturnAbilityLifetime(1) == lifetime) ToggleAbility(1, false);
}

void PlayableCharacter::ToggleAbility(int abilityNumber, bool activate) {
    const AbilitySO* ability = AbilityAt(abilityNumber);
    if (!ability) return;
    (abilityNumber == 0 ? ability1Active : ability2Active) = activate;
    SwitchAbility(ability->id, activate);
}

// The countdown starts at different moments: flight and third-eye focus begin theirs when they
// end, resistance when it is switched on.
void PlayableCharacter::SwitchAbility(AbilityID id, bool activate) {
    LevelController& level = *LevelController::instance();
    switch (id) {
        case AbilityID::Fly:
            thirdPersonController->ToggleHovering(activate);
            if (activate) return;
            playerUI->StartAbilityCountDown(AbilityID::Fly);
            return playerUI->flightPanel->SetActive(false);
        case AbilityID::Teleportation:
            if (!activate) return level.RPC_Teleport_Off();
            TextFade::instance()->DisplayTurnText("Tap on any orb to teleport there.");
            return level.RPC_Teleport_On(*GetNetworkObject());
        case AbilityID::Camouflage: return RPCToggleCamoflageAbility(activate);
        case AbilityID::ThirdEyeFocus:
            if (activate) return level.RPC_XRay_On();
            playerUI->StartAbilityCountDown(AbilityID::ThirdEyeFocus);
            return level.RPC_XRay_Off();
        case AbilityID::Resist:
            abilityControl->RPC_ToggleResist(activate);
            playableCharacterData->resist_ability_active = activate;
            if (activate) playerUI->StartAbilityCountDown(AbilityID::Resist);
            return;
        // Switching it off casts one too.
        case AbilityID::Phasing: SpawnPhasingClone(); return playerUI->StartAbilityCountDown(AbilityID::Phasing);
        default: return;  // the zipline runs from the HUD
    }
}

// Serves both the camouflage RPC and the teleport dissolve RPC. It already runs on each peer, so
// it calls the control directly instead of sending another RPC.
void PlayableCharacter::ToggleCamouflage(bool on) {
    abilityControl->ToggleCamoflageAbility(on);
}

void PlayableCharacter::SetTeleportButton(bool on) {
    playerUI->SetTeleportButton(on);
}

void PlayableCharacter::DisableTeleport() {
    if (auto* ground = GroundCollection::instance()) ground->ToggleTeleportModeOff();
    ToggleThirdPersonControllerUpdate(true);
    ThirdPersonCameraController::instance()->ReturnFromTeleportMode();
    // Cleared by hand, without `ToggleAbility`, so that leaving teleport mode does not send
    // `RPC_Teleport_Off` and a later turn end finds nothing to switch off.
    ability2Active = false;
}

}  // namespace Quorvane::Vantrel
