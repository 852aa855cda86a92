#pragma once

#include <functional>

#include "catalog/races/race.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quorvane::Vantrel {

// One ability of a race, as a row of a column.
class RaceAbilityInfo_UI final : public Component {
public:
    static RaceAbilityInfo_UI& Build(Object& parent, std::string name);
    // Replaces the children of `parent` by a row for each ability. `owns` tells whether the profile holds an item.
    static void ShowAbilities(Object& parent, const RaceSCRO& race, const std::function<bool(std::string_view)>& owns);

    void SetData(std::string name, std::string description, std::string icon, bool locked, int level);

    Image* abilityIcon = nullptr;
    Text* abilityNameText = nullptr;
    Text* abilityDescText = nullptr;
    Object* isLocked = nullptr;
};

}  // namespace Quorvane::Vantrel
