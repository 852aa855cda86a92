#pragma once

#include <vector>

#include "catalog/abilities/ability.h"
#include "catalog/races/race_state.h"

namespace Quorvane::Vantrel {

struct RaceSCRO {
    RaceState raceState{};
    std::string raceName;  // always the name of `raceState`
    std::string raceIcon;
    std::string description;
    std::vector<const AbilitySO*> abilitySOs;  // at least two
    float damageIncrementPercentage = 0;       // of hits by `weakAgainst`
    float damageNegationPercentage = 0;        // of hits by `strongAgainst`
    RaceState weakAgainst{};
    RaceState strongAgainst{};
};

struct RaceCatalog {
    static const RaceCatalog& Get() { return LoadAsset<RaceCatalog>(kPath); }
    static RaceCatalog Load(Content& content, const std::string& path);
    static constexpr const char* kPath = "data/races.json";

    // Empty for `none`.
    const RaceSCRO* Find(RaceState race) const;

    std::vector<RaceSCRO> races;
};

}  // namespace Quorvane::Vantrel
