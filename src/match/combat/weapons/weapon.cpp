/*
 * Runs an attack from the order to the end of the turn, with the steps that particular weapons
 * override. ExecuteAttack plays it on every peer, notes the attacker and calls Attack, which
 * numbers the attack and starts AttackRoutine. Harm passes through DamageTarget, which decides
 * whether a target counts, and then Hurt. ChangeTurn compares attack numbers, so that several hits
 * of one attack end one turn.
 */
#include "match/combat/weapons/weapon.h"

#include "base/waits.h"
#include "engine/physics/physics.h"
#include "match/abilities/phasing_clone.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/combat/health/health_module.h"
#include "match/combat/network_effect.h"
#include "match/flow/level_controller.h"
#include "match/world/debris_handler.h"

namespace Quorvane::Vantrel {

void Weapon::OnEnable() {
    if (model) model->SetActive(true);
}

void Weapon::OnDisable() {
    if (model) model->SetActive(false);
}

void Weapon::ExecuteAttack(Object& att, RaceState race) {
    RPC_PlayAttackSFX();
    // Set before Attack, because DamageTarget spares this object and ChangeTurn asks whether it is
    // still the active character.
    attacker = att;
    Attack(race);
}

void Weapon::PlayAttack() {
    if (attackSFX) After(weaponData->attackSoundDelay, [this] { attackSFX->PlayOneShot(attackSFX->clip); });
    auto* rig = ThirdPersonCameraController::instance();
    if (rig && weaponData->weaponType == WeaponType::Melee) rig->StrikeSequence();
}

void Weapon::Attack(RaceState race) {
    SpawnMuzzleEffect();
    raceState = race;
    // Counted before the routine starts, so that a ChangeTurn begun from it carries this attack's
    // number.
    ++attacksMade;
    LogInfo("Projectile firing: {}", weaponData->name);
    StartRoutine(AttackRoutine());
}

void Weapon::SpawnMuzzleEffect() const {
    SpawnEffect(weaponData->excuteVFX, NozzleOrSelf().Position(), NozzleOrSelf().Rotation());
}

Routine Weapon::AttackRoutine() {
    LogInfo("Normal routine: {}", weaponData->name);
    co_await Seconds(weaponData->delayBeforeAttack);
    Explode(weaponData->damageRadius);
    co_await ChangeTurn(kTurnChangeDelay);
}

// Whatever it hurts is thrown away from the weapon itself, also by a blast that it set off far away.
void Weapon::Explode(float radius, std::optional<Vec3> customLocation) {
    const Vec3 centre = customLocation.value_or(GetObject().Position());
    const Vec3 origin = GetObject().Position();
    const auto found = Physics::OverlapSphere(centre, radius, {targetLayer});
    SpawnEffect(weaponData->onHitVFX, centre, customLocation ? kNoRotation : GetObject().Rotation());
    for (Collider* collider : found) {
        if (!myColliders.contains(collider)) DamageTarget(collider->GetObject(), origin);
    }
}

void Weapon::DamageTarget(Object& target, Vec3 origin) {
    // Tested before health, so a clone is removed without any damage, knock-back or hit signal.
    if (auto* clone = target.GetInParent<PhasingClone>()) {
        LogError("Hit clone");
        return clone->RPC_DestroyObject();
    }
    HealthModule* health = HealthModule::Behind(target);
    if (!health || (health->playerData && &health->playerData->GetObject() == attacker)) return;
    Hurt(*health, target, origin);
    // A hit on a part whose health module sits on another object still hurts, but is not
    // signalled.
    if (&health->GetObject() == &target) OnWeaponHit.Emit();
}

void Weapon::Hurt(HealthModule& health, Object& touched, Vec3 origin) {
    constexpr Vec3 kChest{0, 1.1f, 0};
    SpawnEffect(weaponData->strikeVFX, touched.Position() + kChest);
    health.DamageBy(static_cast<float>(weaponData->damage), raceState);
    if (weaponData->causeKnockback) health.KnockBackPart(touched, origin, weaponData->knockbackAmount);
    for (const StatusEffectData* effect : weaponData->statusEffectsOnDamage) health.ApplyStatusEffect(*effect);
}

Routine Weapon::ChangeTurn(float time) {
    // Remembers which attack this timer belongs to. If attack 4 hits twice, both timers hold 4:
    // the first to wake raises lastAttackToEndTurn to 4, and the second finds 4 <= 4 and stops. A
    // late timer of attack 3 stops there too.
    const int attack = attacksMade;
    co_await Seconds(time);
    if (attack <= lastAttackToEndTurn) co_return;
    lastAttackToEndTurn = attack;

    if (auto* rig = ThirdPersonCameraController::instance()) rig->ForceEndFiringSequence();
    auto* level = LevelController::instance();
    // The turn may have passed in some other way during the wait; triggering it then would cut
    // short somebody else's.
    if (level && attacker && level->CheckIfThisCharacterIsActive(attacker->Get<PlayableCharacter>()))
        level->TriggerPlayerTurn();
}

void Weapon::DestructObject(Object& go) {
    constexpr float kDebrisShare = 0.55f;
    DebrisHandler::Replace(go, kDebrisShare);
}

}  // namespace Quorvane::Vantrel
