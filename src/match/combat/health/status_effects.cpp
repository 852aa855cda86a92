#include "match/combat/health/status_effects.h"

#include "base/waits.h"
#include "match/character/playable_character_data.h"
#include "match/combat/health/health_module.h"
#include "match/flow/game_controller.h"

namespace Quorvane::Vantrel {
namespace {

const std::string& BearerName(const HealthModule& target) {
    const Object& object = target.GetObject();
    return object.Parent() ? object.Parent()->name : object.name;
}

}  // namespace

Routine StatusEffectData::Apply(HealthModule* target) const {
    ApplyEffect(*target);
    co_await Seconds(duration);
    RemoveEffect(*target);
}

void DamageOverTime::ApplyEffect(HealthModule& target) const {
    LogInfo("{} is taking damage over time", BearerName(target));
    target.StartRoutine(DealDamage(&target));
}

void DamageOverTime::RemoveEffect(HealthModule& target) const {
    LogInfo("{} damage over time ended!", BearerName(target));
}

// A character's health is whole and every change is sent to all peers, so its fractions add up for a second at a time.
Routine DamageOverTime::DealDamage(HealthModule* target) const {
    const PlayableCharacterData* character = target->playerData;
    const double start = Time().time;
    for (float elapsed = 0, dealt = 0; elapsed < duration;) {
        co_await Seconds(character ? std::min(1.f, duration - elapsed) : 0);
        if (character ? character->CurrentHealth <= 0 : !target->IsAlive()) co_return;
        // A wound stops bleeding with the match, so that no winner falls on the victory screen.
        if (const auto* game = GameController::instance(); game && game->IsOver()) co_return;

        elapsed = std::min(static_cast<float>(Time().time - start) + 1e-3f, duration);
        const float owed = damagePerSecond * elapsed - dealt;
        const float share = character ? std::floor(owed) : owed;
        if (share > 0) target->DamageBy(share, RaceState::none);
        dealt += share;
    }
}

void StatEffect::ApplyEffect(HealthModule& target) const {
    if (target.playerData) target.playerData->UpdateCharacterStatBasedOnEnum(statToChange, percentToChange);
}

void StatEffect::RemoveEffect(HealthModule& target) const {
    if (target.playerData) target.playerData->UpdateCharacterStatBasedOnEnum(statToChange, 0);
}

}  // namespace Quorvane::Vantrel
