/*
 * Holds a player's team from the first spawn to the last death. The mode sets the team's size, the
 * owner spawns that many characters, and the races saved in the menu fill the slots that are still
 * missing. Slots tie everything together: the character, its race and its armour share one index,
 * so entries are cleared or replaced in place. Until races are assigned for good, each change to
 * the list is previewed on the characters.
 */
#include "match/flow/player_object.h"

#include "match/character/character_template.h"
#include "match/character/playable_character_data.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "session/selected_race_data.h"

namespace Quorvane::Vantrel {

void PlayerObject::GetGameMode() {
    gameName = GameController::instance()->gameName;
    // A mode with no entry leaves the count as it was, which is 0 on a new object.
    playableCharactersCount = gameModeDataSO.PlayableCharacterCount(gameName).value_or(playableCharactersCount);
}

int PlayerObject::GetCharacterCount() {
    GetGameMode();
    return playableCharactersCount;
}

void PlayerObject::SpawnPlayableCharacters() {
    // Spawning is the owner's part; other peers must not add a second set.
    if (!HasStateAuthority()) return;
    for (int i = 0; i < playableCharactersCount; ++i) {
        auto& character = *Spawn(kCharacterTemplate, GetObject().Position()).Get<PlayableCharacter>();
        character.playerID = playerID;
        character.playerObject = GetObject().Get<NetworkPlayer>();
    }
    After(1, [this] { SelectMenuTeam(); });
}

void PlayerObject::AddToPlayableCharactersList(PlayableCharacter& character) {
    playableCharacters.emplace_back(character);
    PreviewRaces();
}

int PlayerObject::SlotOf(const PlayableCharacter& character) const {
    const auto found = std::ranges::find(playableCharacters, &character, &Handle<PlayableCharacter>::Get);
    // The first character in the list gives 0, the third gives 2.
    return found == playableCharacters.end() ? -1 : static_cast<int>(found - playableCharacters.begin());
}

PlayableCharacter* PlayerObject::FirstCharacter() const {
    return playableCharacters.empty() ? nullptr : playableCharacters.front().Get();
}

void PlayerObject::SelectMenuTeam() {
    const auto count = gameModeDataSO.PlayableCharacterCount(gameName);
    if (!count) return LogError("GAME MODE NOT FOUND");
    // Starts after the entries already there: with 1 race in the list and a team of 4, slots 1, 2
    // and 3 are filled. Each call passes through SetSelectedRace, so nothing is added once the
    // player is ready or the limit is reached.
    for (int slot = SelectedRaces.Count(); slot < *count; ++slot) SetSelectedRace(MenuRace(slot));
}

const RaceSCRO& PlayerObject::MenuRace(int slot) const {
    const auto& races = SelectedRaceData::Instance()->selectedRaces;
    // A slot past the end of the menu's list, or one left empty there, gets the default race, so
    // the result always refers to a race.
    return slot < std::ssize(races) && races[slot] ? *races[slot] : defaultRaceSCRO;
}

void PlayerObject::SetSelectedRace(const RaceSCRO& race) {
    // This appends to the list. A cleared slot is refilled through ReplaceSelectedRace, which
    // keeps the index.
    if (!MayChoose() || HasReachedRaceLimit()) return;
    RequestAddSelectedRace(race.raceState);
    GameController::instance()->SetReadyButtonState();
}

void PlayerObject::UnselectRace(int slot) {
    if (!MayChoose()) return;
    RPC_RequestRemoveSelectedRace(slot);
    GameController::instance()->SetReadyButtonState();
}

void PlayerObject::ClearSlot(int slot) {
    // The slot number comes from any peer, hence the range check. Writing `none` instead of
    // removing the entry keeps the later slots from moving down.
    if (slot >= 0 && slot < SelectedRaces.Count()) SelectedRaces.Set(slot, RaceState::none);
}

// In place, since armour goes by slot.
void PlayerObject::ReplaceSelectedRace(int slot, const RaceSCRO& race) {
    if (MayChoose() && slot >= 0 && slot < SelectedRaces.Count()) SelectedRaces.Set(slot, race.raceState);
}

bool PlayerObject::HasReachedRaceLimit() const {
    // Cleared slots don't count: a list of two races and one `none` makes 2. For an unknown mode
    // the limit is 0, so it counts as reached and no race can be added.
    const auto chosen = std::ranges::count_if(SelectedRaces, [](RaceState race) { return race != RaceState::none; });
    return chosen >= gameModeDataSO.PlayableCharacterCount(gameName).value_or(0);
}

bool PlayerObject::HasRaceForEverySlot() const {
    // Both tests are needed: a list of the right length may still hold a cleared slot, and a list
    // without gaps may be too short.
    return std::ssize(playableCharacters) == SelectedRaces.Count() && !SelectedRaces.Contains(RaceState::none);
}

void PlayerObject::ToggleOnReadyButton(bool on) const {
    if (HasStateAuthority()) GameController::instance()->ToggleReadyButton(on);
}

void PlayerObject::OnRacesChanged() {
    PreviewRaces();
    onRacesChanged.Emit();
}

// While they wait, the characters look like what has been chosen for them so far.
void PlayerObject::PreviewRaces() const {
    for (int slot = 0; slot < std::ssize(playableCharacters); ++slot) {
        const PlayableCharacter* character = playableCharacters[slot];
        // A character that has its final race is left alone, so later changes to the list no
        // longer alter its looks.
        if (!character || character->Race()) continue;
        // On the owner's peer, a slot with no choice yet shows the race that the menu would put
        // there.
        const bool isChosen =
            (slot < SelectedRaces.Count() && SelectedRaces[slot] != RaceState::none) || !HasStateAuthority();
        character->playerSkinManager->SetRace(isChosen ? SelectedRaces[slot] : MenuRace(slot).raceState);
    }
}

void PlayerObject::AssignRaces() {
    const int count = static_cast<int>(playableCharacters.size());
    // All or nothing: with 4 characters and 3 races, none is assigned. The lengths are equal past
    // this point, so one index is valid in both lists.
    if (!HasRaceForEverySlot()) {
        return LogError("Race - Spawned Character Mismatch{} != {}", count, SelectedRaces.Count());
    }
    LogInfo("Race - Spawned Character MMatch{} == {}", count, count);
    for (int slot = 0; slot < count; ++slot) {
        if (playableCharacters[slot]) playableCharacters[slot]->race = SelectedRaces[slot];
    }
}

void PlayerObject::InitialiseCustomArmor() const {
    LogInfo("This is changing armor  {}", GetObject().name);
    LevelController* level = LevelController::instance();
    if (!level) return LogError("No LevelController. Searching new");
    const SelectedRaceData& team = *SelectedRaceData::Instance();
    for (int slot = 0; slot < std::ssize(playableCharacters); ++slot) {
        // A character may be gone by now; its slot is skipped without moving the others' armour.
        if (!playableCharacters[slot]) continue;
        LogInfo("Change armor of: {}", playableCharacters[slot]->NickName.Get());
        LogInfo("hand ID: {}, torsdo ID: {}, Leg ID: {}, character number {}", team.ReturnHandItemID(slot),
                team.ReturnTorsoItemID(slot), team.ReturnLegItemID(slot), slot);
        level->RPC_ChangeArmor(team.ReturnHeadItemID(slot), team.ReturnHandItemID(slot), team.ReturnTorsoItemID(slot),
                               team.ReturnLegItemID(slot), *playableCharacters[slot]);
    }
}

bool PlayerObject::AreAllDead() const {
    // An empty handle counts as dead, so a character that has vanished can't keep its team in the
    // match. An empty list also gives true.
    return std::ranges::all_of(playableCharacters, [](PlayableCharacter* one) { return !one || one->HasDied(); });
}

bool PlayerObject::CheckIfAllCharactersAreDead() {
    if (!AreAllDead()) return false;
    // Recorded before the game-over call goes out. While anyone lives, neither happens.
    data.isDefeated = true;
    GameController::instance()->RPC_TriggerGameOver();
    return true;
}

void PlayerObject::KillLocalPlayerCharactersOnDisconnect() const {
    for (const PlayableCharacter* character : playableCharacters) {
        if (character) character->playableCharacterData->ManualKill();
    }
}

void PlayerObject::ActivateLevelControl(NetworkPlayer& nextHost) {
    GameController& game = *GameController::instance();
    // All peers receive the call, and the one whose local player was named takes control.
    if (game.localPlayer == &nextHost) game.TakeLevelControl();
}

}  // namespace Quorvane::Vantrel
