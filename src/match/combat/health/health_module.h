#pragma once

#include <map>

#include "catalog/races/race_state.h"
#include "engine/physics/rigid_body.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class PlayableCharacterData;
struct StatusEffectData;

enum class DestructionParticleType { Debris, Stone, Wood };

// The health of anything that can be hit. It is kept only on the peer that hits it; a character's is also passed on to
// its networked stats.
class HealthModule : public NetworkBehaviour {
public:
    // The one that a hit on `touched` counts against: its own, or else its parent's. May be empty.
    static HealthModule* Behind(const Object& touched);

    virtual void ResetModule(float initialHealth, float multiplier);
    virtual void SetCurrentHealth(float newAmount);
    virtual void SetMaxHealth(float newAmount);
    virtual void HealBy(float amount);
    // `race` is the attacker's.
    virtual void DamageBy(float damage, RaceState race);
    virtual void Kill();
    // Both push away from `position`.
    virtual void KnockBack(Vec3 position, float force);
    virtual void KnockBackObject(RigidBody* rigidbody, Vec3 position, float force);
    // For a hit on `touched`, which is its own object or a piece of it that may have a body of its own.
    void KnockBackPart(const Object& touched, Vec3 position, float force);
    // Ignored while the same effect is running. It must outlive this.
    virtual void ApplyStatusEffect(const StatusEffectData& statusEffectData);

    // Hides `Tracked::IsAlive`, which tells whether the component still exists.
    bool IsAlive() const { return CurrentHealth > 0; }
    float HealthPercentage() const { return CurrentHealth / std::max(MaxHealth, 0.1f); }

    float MaxHealth = 100;
    float CurrentHealth = 0;
    bool randomizeMaxHealth = false;
    bool destructOnDeath = true;
    DestructionParticleType destructionParticleType = DestructionParticleType::Debris;
    // Set on a character, where this sits on a child of the root.
    PlayableCharacterData* playerData = nullptr;
    // Each with the health at its start.
    std::map<const StatusEffectData*, int> activeStatusEffects;

    Signal<float> OnUpdate;
    Signal<float> OnHeal;
    Signal<float> OnDamage;
    Signal<float, float> OnHealthChanged;  // current and maximum
    Signal<Vec3, float> KnockBackTriggered;
    Signal<> OnDeath;

private:
    void OnStart() override;
    Vec3 AwayFrom(Vec3 position) const { return Normalized(GetObject().Position() - position); }
    void ShoveCharacter(Vec3 displacement);
    Routine ShowStatusEffect(const StatusEffectData* effect);

    Rpc<Vec3> RPCShove{this, From::Anyone, To::All, &HealthModule::ShoveCharacter};
    Handle<RigidBody> body;
};

}  // namespace Quorvane::Vantrel
