#pragma once

#include "avatar/player_skin_manager.h"
#include "catalog/modes/game_name.h"
#include "catalog/races/race.h"
#include "net/networking.h"

namespace Quorvane::Utilities::Demo {
class ThirdPersonController;
}

namespace Quorvane::Vantrel {

namespace Dredgeling {
class NetworkPlayerWeaponManager;
class PlayerUI;
}  // namespace Dredgeling

class AbilityControl;
class NetworkPlayer;
class PlayableCharacterData;
class PlayerWorldCanvas;

enum class TurnPhase { None, Movement, Aiming, Action, Resolution };

// One character of a player's team, owned by that player's peer: who it is, its turns, its abilities and its death.
class PlayableCharacter final : public NetworkBehaviour {
public:
    static constexpr const char* kTag = "PlayableCharacter";  // of its hit box

    NetworkedText<16> NickName{this, &PlayableCharacter::ShowName};
    Networked<TurnPhase> turnPhase{this};
    Networked<PlayerRef> playerID{this};
    Networked<RaceState> race{this, RaceState::none, &PlayableCharacter::ShowRace};
    Networked<bool> isActive{this};
    Networked<bool> isDead{this};
    Networked<Teams> teamID{this};
    NetworkedList<NetworkObject*, 100> clones{this};

    // A position, and Euler angles.
    Rpc<Vec3, Vec3> RPCSetPosition{this, From::Anyone, To::All, &PlayableCharacter::SetPosition};
    Rpc<std::string> RPCUpdateOverheadName{this, From::Anyone, To::All, &PlayableCharacter::SetOverheadName};
    Rpc<> RPCUpdateOverheadRace{this, From::Anyone, To::All, &PlayableCharacter::ShowRace};
    Rpc<TurnPhase> RPCChangeTurnPhase{this, From::Anyone, To::All, &PlayableCharacter::ChangeTurnPhase};
    Rpc<> RPCActivatePlayableCharacter{this, From::Anyone, To::All, &PlayableCharacter::StartTurn};
    Rpc<> RPCDectivatePlayableCharacter{this, From::Anyone, To::All, &PlayableCharacter::EndTurn};
    Rpc<> RPCActivateTDCamera{this, From::Anyone, To::All, &PlayableCharacter::ActivateTDCamera};
    // The yaw, and the weapon.
    Rpc<float, Handle<NetworkBehaviour>> RPC_ActivateTPCamera{this, From::Anyone, To::All,
                                                              &PlayableCharacter::ActivateAimCamera};
    Rpc<> RPCSetDead{this, From::Anyone, To::All, &PlayableCharacter::Die};
    Rpc<> RPCDisablePlayerAfterTimer{this, From::Anyone, To::All, [this] { GetObject().SetActive(false); }};
    Rpc<bool> RPCToggleCamoflageAbility{this, From::Anyone, To::All, &PlayableCharacter::ToggleCamouflage};
    Rpc<bool> RPCToggleTeleportDissolve{this, From::Anyone, To::All, &PlayableCharacter::ToggleCamouflage};
    // The item IDs of the head, hands, torso and legs, and the clone.
    Rpc<std::string, std::string, std::string, std::string, NetworkObject*> RPC_InitialiseClone{
        this, From::Anyone, To::All, &PlayableCharacter::InitialiseClone};

    // As this peer has heard. Unlike `isActive` and `isDead` they do not wait for the owner, who may have dropped.
    bool HasTurn() const { return hasTurn; }
    bool HasDied() const { return hasDied; }
    bool CheckIfThisCharacterIsActive() const;
    bool ReturnIfHasStateAuthority() const { return HasStateAuthority(); }
    bool CheckIfHasNetworkPlayerParent() const;
    const RaceSCRO* Race() const;  // none before the match starts

    void ShowTeam(Teams team);
    void RPCInit();
    void ToggleThirdPersonControllerUpdate(bool on);
    void ToggleLookAroundCam(bool on);
    void ActivateTDCamera();
    void ResetJoystickOnTurnStart();
    void HitOn();
    void DeathOn();
    // Takes its turn away, on this peer alone.
    void EndTurn();

    // `abilityNumber` is 0 or 1.
    void ToggleAbility(int abilityNumber, bool activate);
    AbilityLifetime ReturnAbilityLifetime(int abilityNumber) const;
    void DeactivateAbilitiesAtTurnStart() { DeactivateAbilities(AbilityLifetime::NextTurnStart); }
    void DeactivateAbilitiesAtTurnEnd() { DeactivateAbilities(AbilityLifetime::TurnEnd); }
    void DisableZiplineAbility() { ToggleAbility(1, false); }
    void SetTeleportButton(bool on);
    void DisableTeleport();
    void DestroyClone(NetworkObject& clone) { clones.Remove(&clone); }
    // None once `clones` is full.
    NetworkObject* SpawnPhasingClone();

    Handle<NetworkPlayer> playerObject;  // set only on the owner's peer
    Utilities::Demo::ThirdPersonController* thirdPersonController = nullptr;
    PlayerSkinManager* playerSkinManager = nullptr;
    Dredgeling::PlayerUI* playerUI = nullptr;
    Dredgeling::NetworkPlayerWeaponManager* playerWeaponManager = nullptr;
    PlayableCharacterData* playableCharacterData = nullptr;
    PlayerWorldCanvas* overheadCanvas = nullptr;
    AbilityControl* abilityControl = nullptr;

    bool ability1Active = false;
    bool ability2Active = false;
    GameName gameName{};
    std::string raceName;

    // On every peer, once each time.
    Signal<> onTurnStarted;
    Signal<> onTurnEnded;
    Signal<> onDied;

    void OnSpawned() override;

private:
    Routine Attach();
    void SetPosition(Vec3 position, Vec3 angles);
    void SetOverheadName(const std::string& name);
    void ShowName() { SetOverheadName(NickName); }
    void ShowRace();
    void Die();

    void StartTurn();
    void TakeControls();
    void SetActive(bool active);
    void ShowProjection(bool shown);
    void ChangeTurnPhase(TurnPhase phase);
    void ActivateAimCamera(float rotation, NetworkBehaviour* weapon);

    const AbilitySO* AbilityAt(int abilityNumber) const;
    void DeactivateAbilities(AbilityLifetime lifetime);
    void SwitchAbility(AbilityID id, bool activate);
    void ToggleCamouflage(bool on);
    void InitialiseClone(const std::string& head, const std::string& hand, const std::string& torso,
                         const std::string& leg, NetworkObject* clone);

    bool hasTurn = false;
    bool hasDied = false;
};

}  // namespace Quorvane::Vantrel
