#pragma once

#include "engine/scene/singleton.h"
#include "menu/team/character_panel.h"

namespace Quorvane::Vantrel {

// One race in the picker.
class CharacterRaceButton final : public Component {
public:
    static CharacterRaceButton& Build(Object& parent, std::string name, CharacterSelectonPanel& panel);

    void SetData(const RaceSCRO& race);
    void SelectCharacter();
    void ToggleHighlight(bool on) const { highlight->SetEnabled(on); }
    const RaceSCRO* ReturnButtonRace() const { return raceSCRO; }

private:
    CharacterSelectonPanel* characterSelectonPanel = nullptr;
    Image* raceImage = nullptr;
    Image* highlight = nullptr;
    Text* caption = nullptr;
    const RaceSCRO* raceSCRO = nullptr;
};

// The race picker for one team slot. Its outfit is that of the slot being edited, until that is confirmed.
class CharacterSelectonPanel final : public Singleton<CharacterSelectonPanel>, public Outfit {
public:
    void InitialisePanel() const;
    void SetSlotIndex(int index);
    void LoadSavedData(int index);
    void SelectCharacter(const RaceSCRO& race, const CharacterRaceButton* button);
    void DisplayRaceInfo(const RaceSCRO& race) const;
    // Goes back to what the slot wears.
    void LoadEquippedArmorIDs();
    void OpenSelectionPanel() const { ShowView(false); }
    void OpenCustomizationPanel() const { ShowView(true); }
    void ConfirmCharacterSelection();
    void ClosePanel();
    // From the armour view to the picker, dropping what was dragged; from there to the menu.
    void GoBack();
    CharacterRaceButton* GetRaceButtonFromRace(const RaceSCRO* race) const;
    RenderStudio& ReturnCurrentRenderStudio() const { return *characterPanel->renderStudios[characterSlotIndex]; }

    Object* menuPanel = nullptr;
    CharacterPanel* characterPanel = nullptr;
    std::vector<CharacterRaceButton*> characterRaceButtonCollection;
    PreviewImage* characterImage = nullptr;
    Text* title = nullptr;
    Text* raceName = nullptr;
    Text* raceData = nullptr;
    Text* matchUps = nullptr;
    Text* abilityText = nullptr;
    Object* abilitiesParent = nullptr;
    Object* characterSelectionPanel = nullptr;
    Object* characterCustomizationPanel = nullptr;
    Object* AddButton = nullptr;
    Object* CustomiseButton = nullptr;

    int characterSlotIndex = 0;
    int selectedCharacterSlotIndex = 0;
    const RaceSCRO* selectedRaceSCRO = nullptr;

private:
    void OnWake() override;
    void OnEnable() override;

    void ShowView(bool armour) const;
    void ShowButtons(bool shown) const;
    void Highlight(const CharacterRaceButton* chosen) const;
};

}  // namespace Quorvane::Vantrel
