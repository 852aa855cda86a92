/*
 * Turns hits into lost health, signals, pushes and lasting effects. Damage runs through DamageBy,
 * which calls Kill once nothing is left, and Kill starts the destruction and reports the death. A
 * knock-back pushes a rigid body directly, but for a character it is sent to all peers, where
 * ShoveCharacter plays it. ResetModule looks up the body, so until OnStart has run there is none
 * to push.
 */
#include "match/combat/health/health_module.h"

#include "base/waits.h"
#include "engine/scene/tweens.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character_data.h"
#include "match/combat/health/status_effects.h"
#include "match/combat/network_effect.h"
#include "match/world/destruction/destruction_manager.h"
#include "match/world/destruction/modular_destruction_handler.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kMetresPerForce = 0.5f;
constexpr float kLongestShove = 15;

void Shudder(Object& object) {
    constexpr float kSeconds = 0.5f, kMetres = 0.1f;
    Tweens::ShakePosition(object, kSeconds, Vec3(kMetres, 0, kMetres));
}

}  // namespace

// Looks one level up at most: a piece whose grandparent has the health gives null, as does an
// object with neither health nor parent.
HealthModule* HealthModule::Behind(const Object& touched) {
    auto* own = touched.Get<HealthModule>();
    return own || !touched.Parent() ? own : touched.Parent()->Get<HealthModule>();
}

void HealthModule::OnStart() {
    // With the random factor, a maximum of 100 becomes something from 20 to 200. The result
    // replaces `MaxHealth`, so passing that in again with another factor would multiply the two.
    ResetModule(MaxHealth, randomizeMaxHealth ? Chance().Range(0.2f, 2.f) : 1);
    if (const auto* prop = GetObject().Get<ModularDestructionHandler>()) destructionParticleType = prop->myParticleType;
}

void HealthModule::ResetModule(float initialHealth, float multiplier) {
    CurrentHealth = MaxHealth = initialHealth * multiplier;
    body = GetObject().Get<RigidBody>();
}

void HealthModule::SetCurrentHealth(float newAmount) {
    // The exchange stores the new health and gives back the old, so going from 80 to 50 makes a
    // loss of 30.
    const float loss = std::exchange(CurrentHealth, newAmount) - newAmount;
    (loss > 0 ? OnDamage : OnHeal).Emit(loss);
    OnUpdate.Emit(0);
    OnHealthChanged.Emit(CurrentHealth, MaxHealth);
}

void HealthModule::SetMaxHealth(float newAmount) {
    MaxHealth = newAmount;
    OnUpdate.Emit(newAmount);
}

void HealthModule::HealBy(float amount) {
    // Healing 90 of 100 by 25 stops at 100, while the signals below still carry 25.
    CurrentHealth = std::min(CurrentHealth + amount, MaxHealth);
    OnHeal.Emit(amount);
    OnUpdate.Emit(amount);
    OnHealthChanged.Emit(CurrentHealth, MaxHealth);
}

void HealthModule::DamageBy(float damage, RaceState race) {
    // The stats take whole numbers and the cast drops the fraction: 7.9 costs the character 7 but
    // this module 7.9. Callers with small amounts should add them up first, as DamageOverTime
    // does.
    if (playerData) playerData->Damage(static_cast<int>(damage), race);
    CurrentHealth -= damage;
    OnDamage.Emit(damage);
    OnUpdate.Emit(-damage);
    OnHealthChanged.Emit(CurrentHealth, MaxHealth);
    LogInfo("{} damage taken: {}", damage, GetObject().name);
    if (!IsAlive()) Kill();
}

void HealthModule::Kill() {
    // A living target first loses all it has left, which brings DamageBy back here with health at
    // exactly 0. That second pass does the rest, so a kill gives the same damage signals as a hit.
    if (IsAlive()) return DamageBy(CurrentHealth, RaceState::none);
    const auto* destruction = DestructionManager::instance();
    if (destructOnDeath && destruction) destruction->DestructObject(GetObject(), destructionParticleType);
    OnDeath.Emit();
    OnUpdate.Emit(-CurrentHealth);
}

void HealthModule::KnockBack(Vec3 position, float force) {
    if (playerData) {
        // A level push of force 10 asks for 5 metres. Force 40 asks for 20, which ShoveCharacter
        // cuts to 15.
        RPCShove(Flattened(AwayFrom(position)) * force * kMetresPerForce);
    } else {
        Shudder(GetObject());
    }
    KnockBackObject(body, position, force);
    KnockBackTriggered.Emit(position, force);
}

void HealthModule::KnockBackObject(RigidBody* rigidbody, Vec3 position, float force) {
    if (rigidbody) rigidbody->AddImpulse(AwayFrom(position) * force);
}

void HealthModule::KnockBackPart(const Object& touched, Vec3 position, float force) {
    // When the touched object is this one, KnockBack already pushes its body, and pushing here too
    // would double the impulse.
    if (&touched != &GetObject()) KnockBackObject(touched.Get<RigidBody>(), position, force);
    KnockBack(position, force);
}

// Only the owner can move a character for good. The shudder is the model's alone, so that it enters no wall.
void HealthModule::ShoveCharacter(Vec3 displacement) {
    // The mover is on the root while this module is on the hit box below it, hence the search
    // upwards.
    auto* mover = GetObject().GetInParent<ThirdPersonController>();
    if (!mover || !mover->IsRunning()) return;
    Shudder(mover->animator->GetObject());
    if (HasStateAuthority()) mover->Shove(MoveTowards({}, Flattened(displacement), kLongestShove));
}

void HealthModule::ApplyStatusEffect(const StatusEffectData& statusEffectData) {
    if (!GetObject().IsShown()) return;
    // The key is the address of the data, so two effects with equal values still count as
    // different ones. A repeated hit neither restarts nor prolongs the effect, since the entry
    // stays until ShowStatusEffect erases it.
    if (!activeStatusEffects.try_emplace(&statusEffectData, static_cast<int>(CurrentHealth)).second) return;
    StartRoutine(statusEffectData.Apply(this));
    StartRoutine(ShowStatusEffect(&statusEffectData));
}

// The effect object times its own end, so that it also goes when the target does.
Routine HealthModule::ShowStatusEffect(const StatusEffectData* effect) {
    // An effect without visuals gives null here, but the wait and the erase below must still run,
    // or it could never be applied again.
    if (NetworkObject* spawned = SpawnEffect(effect->effectVfx, GetObject().Position())) {
        spawned->GetObject().Destroy(effect->duration);
        if (auto* shown = spawned->Get<NetworkEffect>()) shown->host = this;
    }
    co_await Seconds(effect->duration);
    activeStatusEffects.erase(effect);
}

}  // namespace Quorvane::Vantrel
