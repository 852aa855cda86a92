#pragma once

#include "engine/content/content.h"

namespace Quorvane::Vantrel {

// Peers know these by number.
enum class AbilityID {
    none,
    Fly,
    Teleportation,
    Camouflage,
    Zipline,
    ThirdEyeFocus,
    Resist,
    HiveMind,
    DarkVision,
    Dormancy,
    IceShield,
    Phasing,
};

// When an ability that is on switches itself off.
enum class AbilityLifetime { none, TurnEnd, NextTurnStart };

struct AbilitySO {
    AbilityID id{};
    std::string abilityName;
    std::string description;
    std::string abilityIcon;
    int cooldown = 0;  // in the character's own turns
    AbilityLifetime lifetime{};
    float distance = 0;     // the zipline's longest rope, in metres
    int abilityNumber = 0;  // 1 or 2: unlocked by the item "Ability1" or "Ability2"
    int unlockLevel = 0;
};

struct AbilityCatalog {
    static const AbilityCatalog& Get() { return LoadAsset<AbilityCatalog>(kPath); }
    static AbilityCatalog Load(Content& content, const std::string& path);
    static constexpr const char* kPath = "data/abilities.json";

    // Empty for one that no race has.
    const AbilitySO* Find(AbilityID id) const;

    std::vector<AbilitySO> abilities;
};

}  // namespace Quorvane::Vantrel
