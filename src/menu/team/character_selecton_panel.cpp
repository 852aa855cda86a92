/*
 * Runs the race picker for one team slot, from opening to confirming or backing out. SetSlotIndex
 * chooses the slot and shows its saved race; a pressed CharacterRaceButton calls SelectCharacter,
 * which updates the studio, the texts and the armour. The panel is itself an Outfit, so the armour
 * view edits it in place and nothing reaches the profile before ConfirmCharacterSelection. Closing
 * brings the menu back, where CharacterPanel loads its slots again from the profile.
 */
#include "menu/team/character_selecton_panel.h"

#include "avatar/race_ability_info_ui.h"
#include "base/enum_names.h"
#include "catalog/modes/game_mode_data.h"
#include "kit/messages/message_lines.h"
#include "profile/save/save_manager.h"
#include "session/selected_race_data.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

// The button is not usable until SetData has given it a race, because SelectCharacter dereferences
// raceSCRO.
CharacterRaceButton& CharacterRaceButton::Build(Object& parent, std::string name, CharacterSelectonPanel& panel) {
    Object& object = AddCard(parent, std::move(name), Fill());
    auto& button = object.Add<CharacterRaceButton>();
    button.characterSelectonPanel = &panel;
    button.highlight = &object.Add<Image>(Palette::kViolet, kControlRadius);
    button.highlight->bottomTint = {0.7f, 0.45f, 0.85f};
    button.highlight->borderColor = kWhite;
    button.highlight->borderWidth = 4;
    button.raceImage = &AddPicture(object, "Picture", "", Fill({.top = Space::kXS, .bottom = 52}));
    button.caption = &AddText(object, "Name", "", kHeadingText.OfSize(34), At(Anchor::kBottom, {0, 4}, {kFill, 48}));
    MakeButton(object).button->onClick.Connect(&button, &CharacterRaceButton::SelectCharacter);
    return button;
}

void CharacterRaceButton::SetData(const RaceSCRO& race) {
    // Keeps a pointer, so the race has to outlive the button.
    raceSCRO = &race;
    raceImage->picture = race.raceIcon;
    caption->text = race.raceName;
}

void CharacterRaceButton::SelectCharacter() {
    characterSelectonPanel->SelectCharacter(*raceSCRO, this);
    // The cheer belongs to the press: a race selected by LoadSavedData on opening does not trigger
    // it.
    characterSelectonPanel->ReturnCurrentRenderStudio().Cheer();
}

// Buttons and races are paired by position, so the game mode data needs at least as many races as
// there are buttons.
void CharacterSelectonPanel::InitialisePanel() const {
    for (std::size_t index = 0; index < characterRaceButtonCollection.size(); ++index)
        characterRaceButtonCollection[index]->SetData(*GameModeDataSO::Get().races.at(index));
}

void CharacterSelectonPanel::SetSlotIndex(int index) {
    // Has to be set first, as ReturnCurrentRenderStudio picks the studio by this index.
    characterSlotIndex = index;
    characterImage->Show(*ReturnCurrentRenderStudio().fullCamera);
    LoadSavedData(index);
}

void CharacterSelectonPanel::LoadSavedData(int index) {
    selectedRaceSCRO = characterPanel->selectedRaces[index];
    // A filled slot goes through the same path as a press. The rest of the method resets the view
    // for an empty one.
    if (selectedRaceSCRO) return SelectCharacter(*selectedRaceSCRO, GetRaceButtonFromRace(selectedRaceSCRO));
    abilitiesParent->DestroyChildren();
    Highlight(nullptr);
    raceName->text = raceData->text = matchUps->text = "";
    abilityText->text = "SELECT ANY RACE TO SEE DETAILS";
    abilityText->align = Anchor::kCenter;
    // Without a race there is nothing to add or dress, and ConfirmCharacterSelection dereferences
    // selectedRaceSCRO.
    ShowButtons(false);
}

// The order matters: LoadEquippedArmorIDs reads selectedCharacterSlotIndex, and it dresses the
// character that EnableRaceCharacter has just put in the studio. Armour belongs to the slot and
// not to the race, so trying another race keeps the slot's pieces. A null button merely leaves no
// button highlighted.
void CharacterSelectonPanel::SelectCharacter(const RaceSCRO& race, const CharacterRaceButton* button) {
    Highlight(button);
    selectedRaceSCRO = &race;
    selectedCharacterSlotIndex = characterSlotIndex;
    ReturnCurrentRenderStudio().EnableRaceCharacter(race.raceState);
    DisplayRaceInfo(race);
    LoadEquippedArmorIDs();
}

void CharacterSelectonPanel::DisplayRaceInfo(const RaceSCRO& race) const {
    RaceAbilityInfo_UI::ShowAbilities(*abilitiesParent, race,
                                      [](std::string_view item) { return LiveProfile().IsItemUnlocked(item); });
    raceName->text = race.raceName;
    raceData->text = race.description;
    matchUps->text = fmt::format("<color=#6FE08A>Resists {}</color>    <color=#FF8A5C>Weak to {}</color>",
                                 EnumName(race.strongAgainst), EnumName(race.weakAgainst));
    abilityText->text = "ABILITIES";
    abilityText->align = Anchor::kLeft;
    ShowButtons(true);
}

// Fills the inherited outfit from what was last handed to the match, not from the profile. Pieces
// dragged on since then are overwritten, which is how GoBack drops them.
void CharacterSelectonPanel::LoadEquippedArmorIDs() {
    const SelectedRaceData& team = *SelectedRaceData::instance();
    headItemID = team.ReturnHeadItemID(selectedCharacterSlotIndex);
    torsoItemID = team.ReturnTorsoItemID(selectedCharacterSlotIndex);
    handItemID = team.ReturnHandItemID(selectedCharacterSlotIndex);
    legItemID = team.ReturnLegItemID(selectedCharacterSlotIndex);
    ReturnCurrentRenderStudio().Dress(*this);
}

void CharacterSelectonPanel::ConfirmCharacterSelection() {
    // The outfit argument is this panel itself, with whatever the armour view has changed in it.
    // The profile has to be written before AutoSave runs.
    characterPanel->SetSelectedRaceCharacterInSaveManager(*selectedRaceSCRO, selectedCharacterSlotIndex, *this);
    SaveManager::instance()->AutoSave();
    ReturnCurrentRenderStudio().Cheer();
    ClosePanel();
}

void CharacterSelectonPanel::ClosePanel() {
    GetObject().SetActive(false);
    // Showing the menu makes CharacterPanel load the slots again, so a race that was tried but not
    // confirmed leaves the studio too.
    menuPanel->SetActive(true);
}

void CharacterSelectonPanel::GoBack() {
    if (!characterCustomizationPanel->IsActive()) return ClosePanel();
    // Done before the view changes, so that the picker shows the slot's own armour again.
    LoadEquippedArmorIDs();
    OpenSelectionPanel();
}

// Gives null when no button carries the race; Highlight accepts that.
CharacterRaceButton* CharacterSelectonPanel::GetRaceButtonFromRace(const RaceSCRO* race) const {
    const auto found = std::ranges::find(characterRaceButtonCollection, race, &CharacterRaceButton::ReturnButtonRace);
    return found == characterRaceButtonCollection.end() ? nullptr : *found;
}

void CharacterSelectonPanel::OnWake() {
    BecomeInstance();
    InitialisePanel();
}

void CharacterSelectonPanel::OnEnable() {
    // Each opening starts in the race view, even if the panel was closed from the armour view.
    OpenSelectionPanel();
    WarningText::instance()->DisableText();
}

void CharacterSelectonPanel::ShowView(bool armour) const {
    characterCustomizationPanel->SetActive(armour);
    characterSelectionPanel->SetActive(!armour);
    title->text = armour ? "ARMOUR" : "CHOOSE A RACE";
    // Both buttons belong to the race view and are hidden while armour is shown.
    ShowButtons(!armour);
}

void CharacterSelectonPanel::ShowButtons(bool shown) const {
    for (Object* button : {AddButton, CustomiseButton}) button->SetActive(shown);
}

// Goes through all buttons, so the former choice is switched off in the same pass; null switches
// all of them off.
void CharacterSelectonPanel::Highlight(const CharacterRaceButton* chosen) const {
    for (const CharacterRaceButton* button : characterRaceButtonCollection) button->ToggleHighlight(button == chosen);
}

}  // namespace Quorvane::Vantrel
