#pragma once

#include <set>

#include "catalog/races/race_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "match/combat/weapons/weapon_data.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class HealthModule;

// A weapon that strikes all round its own object. An attack runs on the attacker's device, and ends the turn.
//
// The object rides on the character's aim rather than in its hand, so that no rule depends on an animation.
class Weapon : public NetworkBehaviour {
public:
    // Seconds from a hit to the end of the turn.
    static constexpr float kTurnChangeDelay = 3;

    explicit Weapon(const WeaponData& weaponData) : weaponData(&weaponData) {}

    void ExecuteAttack(Object& att, RaceState race);
    virtual void Attack(RaceState race);
    // Hurts all within `radius` alike: around `customLocation`, or else around itself.
    virtual void Explode(float radius, std::optional<Vec3> customLocation = {});
    // Knock-back is away from `origin`.
    virtual void DamageTarget(Object& target, Vec3 origin);
    // Ends the turn in `time` seconds, unless it has moved on. Of those that one attack starts, only the first counts.
    Routine ChangeTurn(float time);

    // Swaps an object for a heap of debris of about its size.
    static void DestructObject(Object& go);

    Rpc<> RPC_PlayAttackSFX{this, From::Anyone, To::All, &Weapon::PlayAttack};

    const WeaponData* const weaponData;
    Object* bearer = nullptr;
    Animator* animator = nullptr;  // the bearer's
    Object* model = nullptr;       // what the hand holds; shown along with this
    Object* nozzle = nullptr;
    AudioSource* attackSFX = nullptr;
    LayerMask targetLayer;
    std::set<const Collider*> myColliders;  // which its explosions pass over
    Signal<> OnWeaponHit;

protected:
    virtual Routine AttackRoutine();
    // On every peer, for each shot or swing.
    virtual void PlayAttack();
    void OnEnable() override;
    void OnDisable() override;

    Object& NozzleOrSelf() const { return nozzle ? *nozzle : GetObject(); }
    void SpawnMuzzleEffect() const;

    Handle<Object> attacker;
    RaceState raceState = RaceState::none;

private:
    void Hurt(HealthModule& health, Object& touched, Vec3 origin);

    int attacksMade = 0;
    int lastAttackToEndTurn = 0;
};

}  // namespace Quorvane::Vantrel
