#include "match/combat/kill_everything.h"

#include "match/character/playable_character_data.h"
#include "match/combat/health/health_module.h"

namespace Quorvane::Vantrel {

// Every peer sees the contact, so only the victim's owner acts on it.
void KillEverything::OnTouch(const Contact& contact) {
    constexpr int kFatalDamage = 10'000'000;
    if (!contact.isTrigger) LogError("Collision entered");
    const auto* health = contact.other.GetObject().Get<HealthModule>();
    if (!health || !health->playerData) return;
    if (!contact.isTrigger) LogError("Health found");
    if (health->HasStateAuthority()) health->playerData->DamageByWorld(kFatalDamage);
}

}  // namespace Quorvane::Vantrel
