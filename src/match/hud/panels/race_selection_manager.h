#pragma once

#include "catalog/modes/game_mode_data.h"
#include "engine/scene/singleton.h"
#include "match/hud/panels/race_tiles.h"

namespace Quorvane::Vantrel {

class PlayerObject;

// The match's race registry, and the panel on which a waiting player gives each character a race.
// The slots only ever show what the player object holds.
class RaceSelectionManager final : public Singleton<RaceSelectionManager> {
public:
    // Gives the panel.
    static Object& Build(Object& screen);

    const RaceSCRO* GetRaceByState(RaceState race) const { return catalog.Find(race); }

    void OnSlotSelected(int slot);
    // A slot's own race empties it.
    void OnRaceSelected(const RaceSCRO& race);
    void HighlightSelected(const RaceSCRO* race) const;
    bool HasReachedLimit() const;
    void DisableAllRaceButtons() const;

    const std::vector<const RaceSCRO*>& races = GameModeDataSO::Get().races;

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override { StartRoutine(MakeSlots()); }
    void AddRaceButtons(Object& row);
    Routine MakeSlots();
    void ShowSlots();
    void SelectRace(const RaceSCRO& race);
    void AutoSelectEmptySlot();
    void DisplayRaceInfo(const RaceSCRO* race);
    void RemoveRaceHighlights() const;
    // The local player's, found again when it has gone. Empty before it is there.
    PlayerObject* GetPlayerObject();

    const RaceCatalog& catalog = RaceCatalog::Get();
    Handle<PlayerObject> playerObject;
    Object* body = nullptr;
    Object* slotsParent = nullptr;
    Object* abilityPanel = nullptr;
    Object* emptySlotHint = nullptr;
    std::vector<RaceSlot*> slots;
    std::vector<RaceButton*> raceButtons;  // in the order of `races`
    int selectedSlot = -1;
    const RaceSCRO* displayedRace = nullptr;
};

}  // namespace Quorvane::Vantrel
