#pragma once

#include "base/routine.h"
#include "engine/scene/template.h"

namespace Quorvane::Vantrel {

class HealthModule;
enum class CharacterStats;

enum class StatusEffects { None, Bleed, Burn, Poison, Stun, Confused };

// Something that a hit leaves on its target for a while.
struct StatusEffectData {
    virtual ~StatusEffectData() = default;

    virtual void ApplyEffect(HealthModule& target) const = 0;
    virtual void RemoveEffect(HealthModule& target) const = 0;
    // To be run on the target.
    Routine Apply(HealthModule* target) const;

    float duration = 5;
    Template effectVfx;  // shown on the target meanwhile
};

struct DamageOverTime final : StatusEffectData {
    void ApplyEffect(HealthModule& target) const override;
    void RemoveEffect(HealthModule& target) const override;

    float damagePerSecond = 5;

private:
    Routine DealDamage(HealthModule* target) const;
};

struct StatEffect final : StatusEffectData {
    void ApplyEffect(HealthModule& target) const override;
    void RemoveEffect(HealthModule& target) const override;

    CharacterStats statToChange{};
    float percentToChange = 10;
};

}  // namespace Quorvane::Vantrel
