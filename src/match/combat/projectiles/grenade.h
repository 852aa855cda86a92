#pragma once

#include "catalog/races/race_state.h"
#include "match/combat/network_effect.h"

namespace Quorvane::Vantrel::Dredgeling {

// Goes off by its own fuse and hurts every character round it, the thrower too, by the thrower's ranged attack, and
// removes clones. It pushes nobody. Every peer shows the blast; only the thrower's deals the damage.
class Grenade final : public NetworkBehaviour {
public:
    static constexpr float kFuseSeconds = 3;

    static bool IsCriticalHit(float criticalHitChance);
    // Falls evenly to nothing at `radius`.
    float CalculateDamage(float distance) const;

    EffectLook explosion;
    Object* look = nullptr;
    float radius = 10;
    float maxDamage = 50;  // at the centre; the thrower's ranged attack once it is thrown
    float criticalHitMultiplier = 2;
    bool isCriticalHit = false;
    RaceState raceState = RaceState::none;  // of the blast, whoever threw it

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine BurnFuse();
    void Explode() const;
    void Hurt(Object& target) const;
};

}  // namespace Quorvane::Vantrel::Dredgeling
