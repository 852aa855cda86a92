#pragma once

#include "engine/content/content.h"
#include "match/combat/health/status_effects.h"
#include "match/combat/weapons/weapon_data.h"

namespace Quorvane::Vantrel {

// Every weapon of the game, with its projectiles and effects.
struct Arsenal {
    static const Arsenal& Get() { return LoadAsset<Arsenal>("data/weapons.json"); }
    static Arsenal Load(Content& content, const std::string& path);

    // Empty for `None`; every other name has one.
    const WeaponData* Find(WeaponName name) const;

    std::vector<WeaponData> weapons;  // the first is the one that a character starts with
    std::vector<Template> templates;  // all that are spawned over the network
    std::map<std::string, float> projectileRadii;
    std::map<std::string, std::unique_ptr<StatusEffectData>> statusEffects;
};

}  // namespace Quorvane::Vantrel
