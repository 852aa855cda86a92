#include "match/combat/projectiles/grenade.h"

#include "base/waits.h"
#include "engine/physics/physics.h"
#include "match/abilities/phasing_clone.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/combat/health/health_module.h"
#include "match/flow/level_controller.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

constexpr float kLingerSeconds = 2;

}  // namespace

bool Grenade::IsCriticalHit(float criticalHitChance) {
    return Chance().Value() < criticalHitChance;
}

float Grenade::CalculateDamage(float distance) const {
    return maxDamage * InverseLerp(radius, 0, distance);
}

void Grenade::OnEnable() {
    isCriticalHit = false;
    const auto* level = LevelController::instance();
    const PlayableCharacter* thrower = level ? level->activePlayableCharacter.Get() : nullptr;
    if (thrower && thrower->HasStateAuthority()) {
        const PlayableCharacterData& stats = *thrower->playableCharacterData;
        maxDamage = static_cast<float>(stats.RangedATK) * attackMultiplier;
        isCriticalHit = IsCriticalHit(stats.CriticalHitChance);
        raceState = thrower->race;
    }
    StartRoutine(BurnFuse());
}

Routine Grenade::BurnFuse() {
    co_await Seconds(kFuseSeconds);
    PlayEffectLook(explosion, GetObject().Position());
    look->SetActive(false);
    GetObject().Get<RigidBody>()->SetKinematic(true);
    if (!HasStateAuthority()) co_return;

    Explode();
    co_await Seconds(kLingerSeconds);
    GetObject().Destroy();
}

void Grenade::Explode() const {
    const Physics::Filter targets{Layers::kSolid.Without(Layers::kGround)};
    for (const Collider* collider : Physics::OverlapSphere(GetObject().Position(), radius, targets))
        Hurt(collider->GetObject());
}

void Grenade::Hurt(Object& target) const {
    auto* clone = target.tag == PhasingClone::kTag ? target.GetInParent<PhasingClone>() : nullptr;
    if (clone) return clone->RPC_DestroyObject();
    const Vec3 centre = GetObject().Position();
    const float distance = Distance(centre, target.Position());
    const float damage = CalculateDamage(distance) * (isCriticalHit ? criticalHitMultiplier : 1);
    auto* health = target.Get<HealthModule>();
    if (!health || damage < 1) return;
    health->DamageBy(damage, raceState);
    if (knockbackAmount > 0) health->KnockBack(centre, knockbackAmount * InverseLerp(radius, 0, distance));
}

}  // namespace Quorvane::Vantrel::Dredgeling
