#pragma once

#include "catalog/races/race.h"
#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// Carries the team that was chosen in the menu into the match.
class SelectedRaceData : public Singleton<SelectedRaceData> {
public:
    static constexpr int kSlots = 4;
    using Races = std::array<const RaceSCRO*, kSlots>;
    using ItemIDs = std::array<std::string, kSlots>;

    // A slot that does not exist is ignored.
    void SaveSelectedRace(const RaceSCRO* raceSCRO, int i, std::string headItem, std::string handItem,
                          std::string torsoItem, std::string legItem);

    // "default" where no piece is worn.
    std::string ReturnHeadItemID(int i) const { return Worn(headItemID, i); }
    std::string ReturnHandItemID(int i) const { return Worn(handItemID, i); }
    std::string ReturnTorsoItemID(int i) const { return Worn(torsoItemID, i); }
    std::string ReturnLegItemID(int i) const { return Worn(legItemID, i); }
    const Races& ReturnSelectedRaceData() const { return selectedRaces; }

    Races selectedRaces{};
    ItemIDs headItemID, handItemID, torsoItemID, legItemID;

    void OnWake() override { BecomeLastingInstance(); }

private:
    static bool IsSlot(int i) { return i >= 0 && i < kSlots; }
    static std::string Worn(const ItemIDs& items, int i) {
        return IsSlot(i) && !items[i].empty() ? items[i] : "default";
    }
};

}  // namespace Quorvane::Vantrel
