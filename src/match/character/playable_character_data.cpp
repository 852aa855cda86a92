/*
 * Works out what hits, healing and shields do to a character's health and shield, and starts its
 * death when health runs out. The peer that deals a hit computes the resulting values and sends
 * them to all, and each peer then stores them, shows a popup and refreshes the bars. Since the
 * network may lag behind, the last hit is remembered for a short while and counted in when the
 * next one is computed. Every change passes through one check that clamps the values and, during a
 * match, sends the death RPC.
 */
#include "match/character/playable_character_data.h"

#include "kit/utility/skelvish_math.h"
#include "match/character/buffs/buff_debuff_manager.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/player_world_canvas.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "profile/objectives/objective_manager.h"

namespace Quorvane::Vantrel {
namespace {

// How long a remembered hit may override the networked values on a peer that does not own the
// character.
constexpr double kLongestEcho = 1;  // seconds
constexpr Vec3 kEffectOffset{0, 1, 0};

}  // namespace

void PlayableCharacterData::OnSpawned() {
    buffDebuffManager = GetObject().Get<BuffDebuffManager>();
    // The colliders stay off from spawning until `InitializeCollidersRBandControl` turns them on.
    SetSolid(false);
    ShowBars();
}

void PlayableCharacterData::Damage(int amount, RaceState race) {
    ObjectiveManager& objectives = *ObjectiveManager::Instance();
    objectives.AddProgress(ObjectiveIds::k500Damage, amount);
    objectives.AddProgress(ObjectiveIds::kDeal50000Damage, amount);
    if (amount <= 0) return DamageByWorld(amount);

    if (race == RaceState::none) LogError("No racestate: {}", amount);
    const int damage = DamageAfterPowerDynamics(amount, race);
    // A blow to the fallen, or a second collider of the same blast, kills nobody.
    const bool wasStanding = Latest().health > 0 && !playableCharacter.HasDied();
    // The kill is judged before the hit is sent, while `Latest` still gives the values from before
    // it.
    if (wasStanding && AfterHit(damage).health <= 0) objectives.AddProgress(ObjectiveIds::kKill200, 1);
    const PlayableCharacter* active = LevelController::instance()->activePlayableCharacter;
    // Read before the hit goes out, so that nothing the hit sets off can change the answer.
    const bool reflects = resist_ability_active && active;
    DamageByWorld(damage);
    // Half goes back to the character whose turn it is, without a race and so without race
    // modifiers. Integer halving ends the chain even if that character resists too: 20, 10, 5, 2,
    // 1, then 0, which takes the early return above.
    if (reflects) active->playableCharacterData->Damage(damage / 2, RaceState::none);
}

void PlayableCharacterData::DamageByWorld(int amount) {
    const Vitals left = AfterHit(std::max(amount, 0));
    // A negative amount takes nothing off, yet the popup receives the number as given. Health may
    // be below zero here; `TakeHit` clamps it.
    RPCUpdateDamageStats(left.health, left.shield, amount);
}

// `raceSO` is the victim's race. With a percentage of 25, a hit of 40 becomes 40 - 10 = 30 from a
// race the victim is strong against, and 10 + 40 = 50 from one it is weak against.
int PlayableCharacterData::DamageAfterPowerDynamics(int initialDamage, RaceState dealerRace) const {
    if (!raceSO || dealerRace == RaceState::none) return initialDamage;
    const auto damage = static_cast<float>(initialDamage);
    if (dealerRace == raceSO->strongAgainst)
        return SkelvishMath::ToInt(damage + raceSO->damageNegationPercentage * damage / -100);
    if (dealerRace == raceSO->weakAgainst)
        return SkelvishMath::ToInt(raceSO->damageIncrementPercentage * damage / 100 + damage);
    return initialDamage;
}

// The owner's values count as they are. Elsewhere, within the echo time, the lower of the known
// and the remembered value wins: if the network still says 100 but the last hit left 70, the next
// hit starts from 70.
PlayableCharacterData::Vitals PlayableCharacterData::Latest() const {
    const Vitals known{std::max(CurrentHealth.Get(), 0), std::max(CurrentShield.Get(), 0)};
    if (HasStateAuthority() || Time().time >= lastHitHoldsUntil) return known;
    return {std::min(known.health, lastHit.health), std::min(known.shield, lastHit.shield)};
}

// The shield takes it first.
PlayableCharacterData::Vitals PlayableCharacterData::AfterHit(int damage) const {
    // With 100 health and 30 shield, a hit of 50 loses 30 to the shield and leaves 80 health and
    // no shield.
    const Vitals before = Latest();
    const int absorbed = std::min(before.shield, damage);
    return {before.health - (damage - absorbed), before.shield - absorbed};
}

void PlayableCharacterData::TakeHit(int newHealth, int newShield, int damage) {
    if (playableCharacter.HasDied()) return;
    // The sound depends on the shield before the hit, so it has to be chosen before
    // `CurrentShield` is overwritten.
    PlaySoundAt(CurrentShield > 0 ? "character/shield_hit" : "character/hit", GetObject().Position());
    lastHit = {std::max(newHealth, 0), std::max(newShield, 0)};
    lastHitHoldsUntil = Time().time + kLongestEcho;
    CurrentHealth = lastHit.health;
    CurrentShield = lastHit.shield;
    // A fatal hit skips the flinch, as `Die` plays the death instead.
    if (newHealth > 0) playableCharacter.HitOn();
    playableCharacter.overheadCanvas->ShowDamagePopup(damage, true);
    onHit.Emit();
    HealthAndShieldChange();
}

void PlayableCharacterData::RestoreHealth(int amt) {
    Spawn(kHealEffect, GetObject().Position() + kEffectOffset);
    // The new value is capped but the popup shows the full gain: 90 plus 25 with a maximum of 100
    // stores 100 and shows 25.
    RPC_RestoreHealth(std::min(CurrentHealth + amt, MaxHealth.Get()), amt);
}

void PlayableCharacterData::IncreaseShield(int amt) {
    Spawn(kShieldEffect, GetObject().Position() + kEffectOffset);
    RPC_IncreaseShield(std::min(CurrentShield + amt, MaxShield.Get()), amt);
}

void PlayableCharacterData::TakeHealth(int newHealth, int restored) {
    TakeGain(CurrentHealth, newHealth, restored);
}

void PlayableCharacterData::TakeShield(int newShield, int restored) {
    TakeGain(CurrentShield, newShield, restored);
}

void PlayableCharacterData::TakeGain(Networked<int>& stat, int value, int restored) {
    if (playableCharacter.HasDied()) return;
    // Forgets the remembered hit. Otherwise `Latest` would take its lower value for up to a second
    // and the next hit would undo the gain.
    lastHitHoldsUntil = 0;
    stat = value;
    playableCharacter.overheadCanvas->ShowDamagePopup(restored, false);
    HealthAndShieldChange();
}

void PlayableCharacterData::ManualKill() {
    SetSolid(false);
    playableCharacter.DeathOn();
    CurrentHealth = 0;
    CurrentShield = 0;
    HealthAndShieldChange();
}

// The victims of the blast that ends the match all die, though the first of them has ended it.
void PlayableCharacterData::HealthAndShieldChange() {
    CurrentHealth = std::max(CurrentHealth.Get(), 0);
    CurrentShield = std::max(CurrentShield.Get(), 0);
    ShowBars();
    IsDead = CurrentHealth == 0 && GameController::instance()->state >= GameState::game;
    // `Die` sets its flag before it comes back here through `ManualKill`, so the RPC is not sent a
    // second time from there.
    if (IsDead && !playableCharacter.HasDied()) playableCharacter.RPCSetDead();
}

void PlayableCharacterData::ShowBars() {
    playableCharacter.overheadCanvas->ShowVitals(CurrentHealth, MaxHealth, CurrentShield, MaxShield);
}

void PlayableCharacterData::InitialiseHealthAndShield() {
    SetMaxHealth(kFullHealth);
    CurrentShield = 0;
    HealthAndShieldChange();
}

void PlayableCharacterData::InitializeCollidersRBandControl() {
    // Death is checked when the second is over, not when the call is made, so a character that
    // dies meanwhile does not become solid again.
    After(1, [this] { SetSolid(!playableCharacter.HasDied()); });
}

void PlayableCharacterData::SetSolid(bool solid) {
    playableCharacter.thirdPersonController->capsuleCollider->SetEnabled(solid);
    playableCharacter.thirdPersonController->controller->SetEnabled(solid);
}

void PlayableCharacterData::SetMaxHealth(int health) {
    IsDead = false;
    MaxHealth = health;
    CurrentHealth = health;
}

void PlayableCharacterData::ApplyBuffDebuff(const BuffDebuff* buffDebuff) {
    if (buffDebuffManager) buffDebuffManager->ApplyBuffDebuff(buffDebuff);
}

int PlayableCharacterData::GetMaterialQuantity(const std::string& materialName) const {
    const auto found = materials.find(materialName);
    return found == materials.end() ? 0 : found->second;
}

}  // namespace Quorvane::Vantrel
