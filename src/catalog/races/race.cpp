/*
 * Builds the race catalog from a file and finds races in it. Abilities are loaded first, because a
 * race holds pointers to them and not copies, so the ability catalog must outlive the races.
 */
#include "catalog/races/race.h"

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {
namespace {

std::vector<const AbilitySO*> ReadAbilities(const DataField& list, const AbilityCatalog& catalog) {
    std::vector<const AbilitySO*> abilities;
    for (const DataField& id : list.Items()) {
        if (!abilities.emplace_back(catalog.Find(id.As<AbilityID>())))
            id.Fail(id.As<std::string>() + " is described in no " + AbilityCatalog::kPath);
    }
    // Counted after every ID is resolved, so whoever holds a loaded race can rely on its first two
    // entries.
    if (abilities.size() < 2) list.Fail("expected at least two abilities");
    return abilities;
}

float ReadPercentage(const DataField& field) {
    const auto percentage = field.As<float>();
    if (percentage < 0 || percentage > 100) field.Fail("expected 0 to 100");
    return percentage;
}

RaceSCRO ReadRace(const DataField& field, const AbilityCatalog& abilities) {
    // Name and state come from the same field, which keeps them in step. Only the negation is
    // bounded: over 100 percent it would turn a hit's damage negative, while an increment may
    // exceed 100.
    return {
        .raceState = field["race"].As<RaceState>(),
        .raceName = field["race"].As<std::string>(),
        .raceIcon = field["icon"].As<std::string>(),
        .description = field["description"].As<std::string>(),
        .abilitySOs = ReadAbilities(field["abilities"], abilities),
        .damageIncrementPercentage = field["damageIncrementPercentage"].As<float>(),
        .damageNegationPercentage = ReadPercentage(field["damageNegationPercentage"]),
        .weakAgainst = field["weakAgainst"].As<RaceState>(),
        .strongAgainst = field["strongAgainst"].As<RaceState>(),
    };
}

}  // namespace

RaceCatalog RaceCatalog::Load(Content& content, const std::string& path) {
    const auto& abilities = content.Load<AbilityCatalog>(AbilityCatalog::kPath);
    RaceCatalog catalog;
    for (const DataField& field : DataField::Load(content, path)["races"].Items()) {
        catalog.races.push_back(ReadRace(field, abilities));
    }
    return catalog;
}

const RaceSCRO* RaceCatalog::Find(RaceState race) const {
    // The first row wins if a race is listed twice. The result points into `races`, so it is valid
    // only until that vector changes or goes away.
    const auto found = std::ranges::find(races, race, &RaceSCRO::raceState);
    return found == races.end() ? nullptr : &*found;
}

}  // namespace Quorvane::Vantrel
