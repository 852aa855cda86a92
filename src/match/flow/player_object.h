#pragma once

#include "catalog/modes/game_mode_data.h"
#include "match/character/playable_character.h"
#include "match/flow/network_player.h"

namespace Quorvane::Vantrel {

// A player's team: it spawns the characters, and holds the races that were chosen for them.
class PlayerObject final : public NetworkBehaviour {
public:
    explicit PlayerObject(NetworkPlayerData& data) : data(data) {}

    Networked<PlayerRef> playerID{this};
    // In slot order; a slot that has been cleared holds `none`, so that the others keep their places.
    NetworkedList<RaceState, 10> SelectedRaces{this, &PlayerObject::OnRacesChanged};
    Networked<PlayableCharacter*> ActiveCharacter{this};

    Rpc<int> RPC_RequestRemoveSelectedRace{this, From::Anyone, To::All, &PlayerObject::ClearSlot};
    Rpc<> RPCChangeRaceOfPlayableCharacter{this, From::Anyone, To::All, &PlayerObject::AssignRaces};
    Rpc<NetworkPlayer&> RPC_ActivateLevelController{this, From::Anyone, To::All, &PlayerObject::ActivateLevelControl};

    void GetGameMode();
    int GetCharacterCount();
    void SpawnPlayableCharacters();
    void AddToPlayableCharactersList(PlayableCharacter& character);
    int SlotOf(const PlayableCharacter& character) const;  // -1 for another's
    PlayableCharacter* FirstCharacter() const;             // empty until one has attached

    // These do nothing on another's player object, or once the player is ready.
    void SetSelectedRace(const RaceSCRO& race);
    void UnselectRace(int slot);
    // Into a slot that holds a race or has been cleared.
    void ReplaceSelectedRace(int slot, const RaceSCRO& race);

    void RequestAddSelectedRace(RaceState race) { SelectedRaces.Add(race); }
    bool IsRaceSelected(const RaceSCRO& race) const { return SelectedRaces.Contains(race.raceState); }
    bool IsReady() const { return data.ready; }
    bool HasReachedRaceLimit() const;
    bool HasRaceForEverySlot() const;
    void ToggleOnReadyButton(bool on) const;

    void InitialiseCustomArmor() const;

    // Declares the defeat, if so.
    bool CheckIfAllCharactersAreDead();
    // Also true while its owner has yet to declare it.
    bool IsDefeated() const { return data.isDefeated || AreAllDead(); }
    void KillLocalPlayerCharactersOnDisconnect() const;

    NetworkPlayerData& data;
    std::vector<Handle<PlayableCharacter>> playableCharacters;  // by slot, on every peer
    int playableCharactersCount = 0;
    GameName gameName{};
    const GameModeDataSO& gameModeDataSO = GameModeDataSO::Get();
    const RaceSCRO& defaultRaceSCRO = *gameModeDataSO.races.front();
    Signal<> onRacesChanged;

    void OnSpawned() override { GetGameMode(); }

private:
    bool MayChoose() const { return HasStateAuthority() && !IsReady(); }
    bool AreAllDead() const;
    void SelectMenuTeam();
    const RaceSCRO& MenuRace(int slot) const;
    void ClearSlot(int slot);
    void OnRacesChanged();
    void PreviewRaces() const;
    void AssignRaces();
    void ActivateLevelControl(NetworkPlayer& nextHost);
};

}  // namespace Quorvane::Vantrel
