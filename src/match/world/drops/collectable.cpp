/*
 * Handles a pickup from spawning to reward, with the pickup's state authority deciding who gets
 * it. A touch on the character's own peer leads to `CollectItem`, which sends a request; `Grant`
 * accepts the first one and announces it, and `Collected` then runs on every peer. There the
 * character's owner applies the reward and the pickup's owner despawns it. The flags `asked`,
 * `granted` and `collected` each guard one of these steps against repeats.
 */
#include "match/world/drops/collectable.h"

#include "base/enum_names.h"
#include "base/text.h"
#include "engine/audio/mixer.h"
#include "engine/render/model_instance.h"
#include "engine/render/particle_system.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/character/player_world_canvas.h"
#include "match/combat/health/health_module.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kReach = 0.8f;  // metres
constexpr float kHover = 1;     // metres above the ground
constexpr float kBob = 0.12f;   // metres
constexpr float kTurnsPerSecond = 0.5f;
constexpr float kLookScale = 1.5f;
constexpr float kPercent = 0.01f;  // a critical-hit point

std::string_view ShortNameOf(PickUpItemType type) {
    using enum PickUpItemType;
    switch (type) {
        case HealthBoost: return "Max Health";
        case ShieldBoost: return "Shield";
        case RangedATKBoost: return "Attack";
        case CritChanceBoost: return "Critical %";
        case AgilityBoost: return "Agility";
        // Materials end here; the empty result tells `Collected` to show the drop's own name
        // instead.
        default: return "";
    }
}

void BuildPickup(Object& root, const std::string& model) {
    // The trigger sits at hover height, around the floating look rather than at the root.
    root.Add<SphereCollider>(kReach, kUp * kHover).SetTrigger(true);
    auto& pickup = root.Add<Collectable>();
    // Kept so that `SpawnAgain` can find the same template.
    pickup.templateName = model;
    // A child of its own, so that spinning and bobbing leave the root and its trigger in place.
    pickup.look = &root.AddChild("Look");
    pickup.look->SetLocalScale(Vec3(kLookScale));
    AddModel(*pickup.look, model);
    root.Add<ParticleSystem>("effects/aura.json");
}

}  // namespace

Template Collectable::Recipe(std::string model) {
    // The lambda holds its own copy of the name, since it runs after this function has returned.
    return {model, [model](Object& root) { BuildPickup(root, model); }};
}

NetworkObject& Collectable::SpawnFor(const DataCoreMaterial_SO& drop, Vec3 position, const std::string& pickup) {
    NetworkObject& spawned = Spawn(pickup, position);
    auto& collectable = *spawned.Get<Collectable>();
    // `IndexOf` works from the address, so `drop` must be the table's own entry and not a copy.
    collectable.dropIndex = DropTable::Get().IndexOf(drop);
    // Set by hand because `OnSpawned` has already run on this peer, when the index was still -1
    // and gave null. Other peers look it up from the networked index.
    collectable.crateData = &drop;
    return spawned;
}

NetworkObject& Collectable::SpawnAgain(const Collectable& pickup) {
    NetworkObject& spawned = Spawn(pickup.templateName, pickup.GetObject().Position());
    // Takes over both index and data, for the same reason as in `SpawnFor`.
    spawned.Get<Collectable>()->dropIndex = pickup.dropIndex;
    spawned.Get<Collectable>()->crateData = pickup.crateData;
    return spawned;
}

void Collectable::OnSpawned() {
    crateData = DropTable::Get().At(dropIndex);
    PlayEffect("effects/sparkle.json", GetObject().Position() + kUp * kHover);
}

void Collectable::OnFrame() {
    const auto seconds = static_cast<float>(Time().time);
    // Half a turn per second is 180 degrees, so a full turn takes two seconds.
    look->SetLocalRotation(Euler(0, seconds * kTurnsPerSecond * 360, 0));
    // Swings between 0.88 and 1.12 metres, about once every 2.6 seconds.
    look->SetLocalPosition(kUp * (kHover + kBob * std::sin(seconds * 2.4f)));
}

// Every peer sees the touch, but only the character's own peer acts on it.
void Collectable::OnTouch(const Contact& contact) {
    const auto* health = contact.other.GetObject().Get<HealthModule>();
    PlayableCharacterData* character = health ? health->playerData : nullptr;
    // Health without `playerData`, such as a crate's, belongs to no character and collects
    // nothing.
    if (!character || !character->HasStateAuthority() || character->playableCharacter.HasDied()) return;
    CollectItem(*character);
}

void Collectable::CollectItem(PlayableCharacterData& character) {
    // `asked` is tested last, so a touch without drop data does not use it up. It is not reset, so
    // a peer sends one request at most.
    if (!crateData || collected || std::exchange(asked, true)) return;
    RPCAskToCollect(character);
}

void Collectable::Grant(PlayableCharacterData& character) {
    // Requests from several peers can cross; the flag is raised before the announcement, so the
    // later ones find it set.
    if (!std::exchange(granted, true)) RPCCollected(character);
}

void Collectable::Collected(PlayableCharacterData& character) {
    if (std::exchange(collected, true) || !crateData) return;
    // Hidden on each peer at once, without waiting for the despawn.
    GetObject().SetActive(false);
    PlayEffect("effects/sparkle.json", look->Position());
    PlaySoundAt("world/pickup", look->Position());
    PlayerWorldCanvas& canvas = *character.playableCharacter.overheadCanvas;
    canvas.ShowDamagePopup(crateData->itemValue, false);
    const std::string_view stat = ShortNameOf(crateData->itemType);
    // Written after the popup is shown, replacing its plain number with text such as "+5 Shield".
    canvas.damageText->text = fmt::format("+{} {}", crateData->itemValue, stat.empty() ? crateData->name : stat);
    // The character's owner and the pickup's owner can be different peers, so the two checks are
    // separate.
    if (character.HasStateAuthority()) Apply(*crateData, character);
    if (HasStateAuthority()) GetObject().Get<NetworkObject>()->Despawn();
}

void Collectable::Apply(const DataCoreMaterial_SO& drop, PlayableCharacterData& character) {
    using enum PickUpItemType;
    const int value = drop.itemValue;
    switch (drop.itemType) {
        case Material: character.AddMaterial(drop.name, value); break;
        case HealthBoost: character.MaxHealth += value; break;
        case ShieldBoost: character.UpdateShield(character.CurrentShield + value); break;
        case RangedATKBoost: character.UpdateRangedATK(character.RangedATK + value); break;
        case CritChanceBoost:
            // The chance is a fraction: a value of 5 adds 0.05.
            character.UpdateCriticalHitChance(character.CriticalHitChance + static_cast<float>(value) * kPercent);
            break;
        case AgilityBoost: character.UpdateAgility(character.Agility + static_cast<float>(value)); break;
    }
    character.UpdateChanges();
    const bool isMaterial = drop.itemType == Material;
    LogInfo("{}{} (+{})", isMaterial ? "Recieved Material: " : "Recieved Data Core: ", EnumName(drop.itemType), value);
}

}  // namespace Quorvane::Vantrel
