#pragma once

#include <array>

#include "catalog/modes/game_name.h"
#include "engine/scene/singleton.h"
#include "menu/team/add_character_button.h"
#include "profile/save/player_data.h"

namespace Quorvane::Vantrel {

class CharacterSelectonPanel;

// The slots of the player's team. It is shown and hidden with the main menu.
class CharacterPanel final : public Singleton<CharacterPanel> {
public:
    void SetSelectedGameMode(GameName gameName);
    void CheckChangeInGameMode();
    void EnableCharacterSelection(int newCount);
    // Whether the team is complete for the selected mode.
    bool CheckTeamCharacterCount() const;
    const RaceSCRO* GetRaceByState(RaceState state) const { return RaceCatalog::Get().Find(state); }
    void EnableRaceSelectPanel(int index) const;
    // Hands a slot to the match and, unless it is empty, writes it into the profile.
    void SetSelectedRaceCharacter(const RaceSCRO* race, int index, const Outfit& outfit);
    void SetSelectedRaceCharacterInSaveManager(const RaceSCRO& race, int index, const Outfit& outfit) const;
    void LoadCustomArmorAfterCustomisation();
    void EnableFriendsInvite(int playerCount) const;

    std::array<const RaceSCRO*, Utilities::SaveData::kTeamSlots> selectedRaces{};
    GameName selectedGame = GameName::Jungle_1v1;
    int characterCount = 0;
    std::vector<AddCharacterButton*> characterButtonsCollection;
    std::vector<RenderStudio*> renderStudios;
    Object* menuPanel = nullptr;
    CharacterSelectonPanel* characterSelectionPanel = nullptr;
    Signal<bool> onTeamChecked;  // whether it is complete

private:
    void OnWake() override;
    void OnEnable() override;

    void LoadSlot(int index);
    void LoadArmour(int index);
    int FirstEmptySlot() const;
};

}  // namespace Quorvane::Vantrel
