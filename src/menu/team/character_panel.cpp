/*
 * Loads the team from the live profile into the menu's slots and passes it on to the match.
 * Showing the panel runs OnEnable, which loads each slot and then lets CheckChangeInGameMode fit
 * buttons and studios to the selected mode and report whether the team is complete. selectedRaces
 * is the shared state: LoadSlot fills it, and the buttons, the completeness check and the race
 * picker read it. Armour follows later through LoadArmour, which reads the profile afresh.
 */
#include "menu/team/character_panel.h"

#include "catalog/modes/game_mode_data.h"
#include "menu/team/character_selecton_panel.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"
#include "session/selected_race_data.h"

namespace Quorvane::Vantrel {
namespace {

using Utilities::SaveData::kTeamSlots;

constexpr float kArmourDelay = 1;

Outfit SavedOutfit(int index) {
    const PlayerData& profile = LiveProfile();
    // The values are matched by position, so their order here has to stay that of Outfit: head,
    // hand, torso, legs.
    return {profile.headItemID[index], profile.handItemID[index], profile.torsoItemID[index], profile.legItemID[index]};
}

void HandToMatch(const RaceSCRO* race, int index, const Outfit& outfit) {
    SelectedRaceData::instance()->SaveSelectedRace(race, index, outfit.headItemID, outfit.handItemID,
                                                   outfit.torsoItemID, outfit.legItemID);
}

}  // namespace

void CharacterPanel::SetSelectedGameMode(GameName gameName) {
    selectedGame = gameName;
    CheckChangeInGameMode();
}

void CharacterPanel::CheckChangeInGameMode() {
    // A mode without a count of its own keeps the present number of slots.
    EnableCharacterSelection(GameModeDataSO::Get().PlayableCharacterCount(selectedGame).value_or(characterCount));
    const bool complete = CheckTeamCharacterCount();
    for (int index = 0; index < kTeamSlots; ++index) {
        characterButtonsCollection[index]->GetObject().SetActive(index < characterCount);
        // At most one slot beckons. If a mode asks for two characters and just slot 0 is filled,
        // FirstEmptySlot gives 1, the team is incomplete and slot 1 is marked.
        characterButtonsCollection[index]->Beckon(!complete && index == FirstEmptySlot());
        renderStudios[index]->GetObject().SetActive(index < characterCount);
    }
    onTeamChecked.Emit(complete);
}

void CharacterPanel::EnableCharacterSelection(int newCount) {
    // Capped at kTeamSlots, because the count is used to index selectedRaces.
    characterCount = std::min(newCount, kTeamSlots);
    for (int index = 0; index < characterCount; ++index)
        characterButtonsCollection[index]->ShowRace(selectedRaces[index]);
}

bool CharacterPanel::CheckTeamCharacterCount() const {
    // Slots have to be filled from the front: with slot 0 empty the result is 0 however many later
    // ones are taken. A mode without a count asks for 0, so its team counts as complete.
    return FirstEmptySlot() >= GameModeDataSO::Get().PlayableCharacterCount(selectedGame).value_or(0);
}

void CharacterPanel::EnableRaceSelectPanel(int index) const {
    menuPanel->SetActive(false);
    characterSelectionPanel->GetObject().SetActive(true);
    // Comes after the activation: the picker's OnEnable shows the add and customise buttons, and
    // SetSlotIndex then hides them again for an empty slot.
    characterSelectionPanel->SetSlotIndex(index);
}

void CharacterPanel::SetSelectedRaceCharacter(const RaceSCRO* race, int index, const Outfit& outfit) {
    // An empty slot is handed over too, with a default outfit, so that the match drops what it
    // held there. The return below then keeps a null race out of selectedRaces and the profile.
    HandToMatch(race, index, race ? outfit : Outfit());
    if (!race) return LogInfo("null race");
    selectedRaces[index] = race;
    SetSelectedRaceCharacterInSaveManager(*race, index, outfit);
}

// The picker calls this directly on confirming. That changes neither selectedRaces nor the match;
// both catch up when OnEnable loads the slots again.
void CharacterPanel::SetSelectedRaceCharacterInSaveManager(const RaceSCRO& race, int index,
                                                           const Outfit& outfit) const {
    LiveProfile().SaveSelectedCharacter(index, race.raceState, outfit.headItemID, outfit.handItemID, outfit.torsoItemID,
                                        outfit.legItemID);
}

void CharacterPanel::LoadCustomArmorAfterCustomisation() {
    for (int index = 0; index < kTeamSlots; ++index) LoadArmour(index);
}

void CharacterPanel::EnableFriendsInvite(int /*playerCount*/) const {
    for (const AddCharacterButton* slot : characterButtonsCollection) slot->DisableAllElements();
}

void CharacterPanel::OnWake() {
    BecomeInstance();
    characterCount = GameModeDataSO::Get().playableCharacterCount1v1;
    Service<ProfileHooks>().onReloadCharacterPanel.Connect(this, [this] {
        // A hidden panel can skip the reload, since OnEnable runs when it is next shown.
        if (IsRunning()) OnEnable();
    });
}

void CharacterPanel::OnEnable() {
    // Drops delayed LoadArmour calls left from an earlier load. It has to precede LoadSlot, which
    // starts new ones.
    StopAllRoutines();
    for (int index = 0; index < kTeamSlots; ++index) LoadSlot(index);
    CheckChangeInGameMode();
}

// The match gets the slot at once: a quick player has left the menu before the armour is put on.
void CharacterPanel::LoadSlot(int index) {
    const RaceState state = LiveProfile().selectedRaces[index];
    const RaceSCRO* race = selectedRaces[index] = GetRaceByState(state);
    HandToMatch(race, index, race ? SavedOutfit(index) : Outfit());
    // An empty slot starts no delayed dressing.
    if (!race) return renderStudios[index]->DisableAllRaces();
    renderStudios[index]->EnableRaceCharacter(state);
    After(kArmourDelay, [this, index] { LoadArmour(index); });
}

// Dresses the studio's character, then sends the same outfit to the match and, for a filled slot,
// back to the profile. Since the outfit is read here, a change made during the delay is included.
void CharacterPanel::LoadArmour(int index) {
    const Outfit outfit = selectedRaces[index] ? SavedOutfit(index) : Outfit();
    renderStudios[index]->Dress(outfit);
    SetSelectedRaceCharacter(selectedRaces[index], index, outfit);
}

// Gives kTeamSlots when no slot is empty, an index past the end that callers may compare but not
// use for access.
int CharacterPanel::FirstEmptySlot() const {
    return static_cast<int>(std::ranges::find(selectedRaces, nullptr) - selectedRaces.begin());
}

}  // namespace Quorvane::Vantrel
