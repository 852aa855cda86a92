/*
 * Burns a fuse on every peer, then lets one of them deal the damage. OnEnable takes the thrower's
 * strength and rolls the critical hit once for the whole blast. After the fuse each copy shows the
 * explosion and freezes, but only the one with authority goes on to Explode and later destroys the
 * grenade.
 */
#include "match/combat/projectiles/grenade.h"

#include "base/waits.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "match/abilities/phasing_clone.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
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
    // Falls off evenly from the centre: with a radius of 5 and a maximum of 100, a target 2 away
    // takes 60, and one at the edge takes 0.
    return maxDamage * InverseLerp(radius, 0, distance);
}

void Grenade::OnEnable() {
    isCriticalHit = false;
    const auto* level = LevelController::instance();
    const PlayableCharacter* thrower = level ? level->activePlayableCharacter.Get() : nullptr;
    // Other peers keep the earlier `maxDamage`, which matters only to the copy that reaches
    // Explode.
    if (thrower && thrower->HasStateAuthority()) {
        const PlayableCharacterData& stats = *thrower->playableCharacterData;
        maxDamage = static_cast<float>(stats.RangedATK);
        isCriticalHit = IsCriticalHit(stats.CriticalHitChance);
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
    // Each peer times its own fuse, so the grenade is kept for a while to let slower ones show the
    // blast before it goes.
    co_await Seconds(kLingerSeconds);
    GetObject().Destroy();
}

void Grenade::Explode() const {
    const Physics::Filter targets{Layers::kSolid.Without(Layers::kGround)};
    for (const Collider* collider : Physics::OverlapSphere(GetObject().Position(), radius, targets))
        Hurt(collider->GetObject());
}

// Only characters and clones feel it: props and crates stand through it.
void Grenade::Hurt(Object& target) const {
    if (target.tag == PhasingClone::kTag) {
        if (auto* clone = target.GetInParent<PhasingClone>()) clone->RPC_DestroyObject();
        return;
    }
    auto* victim = target.tag == PlayableCharacter::kTag ? target.GetInParent<PlayableCharacterData>() : nullptr;
    // Measured to the target's origin, not to the nearest point of its collider. The sphere can
    // therefore touch someone whose origin lies at or past the radius, and the check for more than
    // 0 below leaves them unhurt.
    const float damage = CalculateDamage(Distance(GetObject().Position(), target.Position()));
    // Multiplied before the fraction is dropped: 12.7 doubled gives 25, not 24.
    const int dealt = static_cast<int>(damage * (isCriticalHit ? criticalHitMultiplier : 1));
    if (victim && dealt > 0) victim->Damage(dealt, raceState);
}

}  // namespace Quorvane::Vantrel::Dredgeling
