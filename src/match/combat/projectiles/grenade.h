#pragma once

#include "catalog/races/race_state.h"
#include "match/combat/network_effect.h"

namespace Quorvane::Vantrel::Dredgeling {

// Goes off by its own fuse and hurts all round it, the thrower too, by the thrower's ranged attack. Every peer shows
// the blast; only the thrower's deals the damage.
class Grenade final : public NetworkBehaviour {
public:
    static constexpr float kFuseSeconds = 3;

    static bool IsCriticalHit(float criticalHitChance);
    // Falls evenly to nothing at `radius`.
    float CalculateDamage(float distance) const;

    EffectLook explosion;
    Object* look = nullptr;
    float radius = 10;
    float maxDamage = 50;
    float attackMultiplier = 1;  // of the thrower's ranged attack
    float criticalHitMultiplier = 2;
    float knockbackAmount = 0;  // at the centre
    bool isCriticalHit = false;
    RaceState raceState = RaceState::none;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine BurnFuse();
    void Explode() const;
    void Hurt(Object& target) const;
};

}  // namespace Quorvane::Vantrel::Dredgeling
