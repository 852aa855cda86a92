/*
 * Sends requests to apply, remove or clear an effect to the peers as RPCs, and carries them out
 * where they arrive. Start lists the buff, applies its stat change and launches Run, which hurts
 * at intervals and calls End when the time is up. Removal and Clear go through End too, so each
 * way out undoes the stat change and emits onChanged.
 */
#include "match/character/buffs/buff_debuff_manager.h"

#include "base/enum_names.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/flow/game_controller.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kMostSteps = 10'000;  // a longer one is taken for a mistake

bool IsSound(const BuffDebuff& buff) {
    // IsUsable comes first, so the division never meets a zero interval. With steps of 0.5 seconds
    // the longest duration that passes is 5,000 seconds, as 5,000 / 0.5 = 10,000.
    return buff.IsUsable() && buff.duration / buff.interval <= kMostSteps;
}

}  // namespace

void BuffDebuffManager::OnSpawned() {
    characterData = GetObject().Get<PlayableCharacterData>();
    playableCharacter = GetObject().Get<PlayableCharacter>();
    // Spawning again would otherwise list each entry twice. The pointers lead into the catalogue's
    // vector, so they hold only while that vector stays in place.
    allBuffsDebuffs.clear();
    for (const BuffDebuff& buff : BuffCatalog::Get().buffs) allBuffsDebuffs.push_back(&buff);
    // Every peer hears of the death, and a body takes no more damage over time.
    if (playableCharacter) playableCharacter->onDied.Connect(this, &BuffDebuffManager::Clear);
}

void BuffDebuffManager::ApplyBuffDebuff(const BuffDebuff* buffDebuff) {
    if (!buffDebuff) return;
    if (IsBuffDebuffActive(buffDebuff->effectType))
        return LogWarning("Buff/Debuff of type {} is already active.", EnumName(buffDebuff->effectType));
    RPCStartBuffDebuff(*buffDebuff);
}

void BuffDebuffManager::ApplyBuffDebuffByType(BuffDebuffEffectType type) {
    const BuffDebuff* buff = GetBuffDebuffByEffectType(type);
    if (!buff) return LogWarning("No BuffDebuff found for effect type: {}", EnumName(type));
    ApplyBuffDebuff(buff);
}

void BuffDebuffManager::RemoveBuffDebuff(const BuffDebuff* buffDebuff) {
    if (buffDebuff && IsBuffDebuffActive(buffDebuff->effectType)) RPCEndBuffDebuff(buffDebuff->effectType);
}

void BuffDebuffManager::ClearAllBuffsDebuffs() {
    if (!activeBuffsDebuffs.empty()) RPCClearBuffsDebuffs();
}

bool BuffDebuffManager::IsBuffDebuffActive(BuffDebuffEffectType type) const {
    return std::ranges::find(activeBuffsDebuffs, type, &BuffDebuff::effectType) != activeBuffsDebuffs.end();
}

const BuffDebuff* BuffDebuffManager::GetBuffDebuffByEffectType(BuffDebuffEffectType type) const {
    const auto found = std::ranges::find(allBuffsDebuffs, type, &BuffDebuff::effectType);
    return found == allBuffsDebuffs.end() ? nullptr : *found;
}

// What arrives without texts takes them from this peer's own catalogue.
void BuffDebuffManager::Start(BuffDebuff buff) {
    // The active check is repeated on arrival, because two peers can both pass the one in
    // ApplyBuffDebuff before either start arrives.
    if (!IsSound(buff) || IsBuffDebuffActive(buff.effectType) || !GetObject().IsShown()) return;
    if (const BuffDebuff* known = GetBuffDebuffByEffectType(buff.effectType)) {
        buff.description = known->description;
        buff.icon = known->icon;
    }
    activeBuffsDebuffs.push_back(buff);
    ChangeStat(buff, 1);
    running[buff.effectType] = StartRoutine(Run(buff));
    onChanged.Emit();
}

void BuffDebuffManager::End(BuffDebuffEffectType type) {
    const auto found = std::ranges::find(activeBuffsDebuffs, type, &BuffDebuff::effectType);
    if (found == activeBuffsDebuffs.end()) return;
    // A copy, because the erase destroys the element and ChangeStat still needs its amount.
    const BuffDebuff buff = *found;
    activeBuffsDebuffs.erase(found);
    if (const auto routine = running.extract(type)) routine.mapped().Stop();
    ChangeStat(buff, -1);
    onChanged.Emit();
}

// End erases from the list, so this takes the front entry until none is left instead of iterating.
void BuffDebuffManager::Clear() {
    while (!activeBuffsDebuffs.empty()) End(activeBuffsDebuffs.front().effectType);
}

void BuffDebuffManager::ChangeStat(const BuffDebuff& buff, int sign) const {
    if (!buff.ChangesStat() || !characterData || !HasStateAuthority()) return;
    // A Fury of 7.9 adds 7 at the start and takes off 7 at the end: both ends truncate the same
    // stored amount.
    const int change = sign * buff.WholeAmount();
    if (buff.effectType == BuffDebuffEffectType::Hardened) {
        characterData->UpdateShield(characterData->CurrentShield + change);
    } else {
        characterData->UpdateRangedATK(characterData->RangedATK + change);
    }
    characterData->UpdateChanges();
}

void BuffDebuffManager::Hurt(const BuffDebuff& buff) const {
    if (!buff.DealsDamage() || !characterData || !HasStateAuthority()) return;
    if (const auto* game = GameController::instance(); game && game->IsOver())
        return;  // nothing lingers past the match
    characterData->Damage(buff.WholeAmount(), playableCharacter ? playableCharacter->race.Get() : RaceState::none);
}

// It lasts ceil(duration / interval) steps. A step that ends it deals no damage.
Routine BuffDebuffManager::Run(BuffDebuff buff) {
    // With a duration of 5 and an interval of 2, damage falls at 0, 2 and 4 seconds and the effect
    // ends at 6.
    for (float elapsed = 0; elapsed < buff.duration;) {
        Hurt(buff);
        elapsed += buff.interval;
        LogInfo("Time Left to Remove : {} / Debuff : {}", elapsed, EnumName(buff.effectType));
        co_await Seconds(buff.interval);
    }
    // The handle goes first, so End finds no routine to stop; otherwise this routine would stop
    // itself from within.
    running.erase(buff.effectType);
    End(buff.effectType);
}

}  // namespace Quorvane::Vantrel
