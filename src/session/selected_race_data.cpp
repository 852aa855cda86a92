/*
 * Stores a slot's race and its four item ids under one index, so the arrays stay in step; an empty
 * id is kept and reads back as "default".
 */
#include "session/selected_race_data.h"

namespace Quorvane::Vantrel {

void SelectedRaceData::SaveSelectedRace(const RaceSCRO* raceSCRO, int i, std::string headItem, std::string handItem,
                                        std::string torsoItem, std::string legItem) {
    if (!IsSlot(i)) return;
    selectedRaces[i] = raceSCRO;
    headItemID[i] = std::move(headItem);
    handItemID[i] = std::move(handItem);
    torsoItemID[i] = std::move(torsoItem);
    legItemID[i] = std::move(legItem);
}

}  // namespace Quorvane::Vantrel
