/*
 * Brings a supply crate down, lets it be hit and turns it into a pickup. The height is not sent:
 * each peer derives it every frame from the networked timer `fall` and its own `ground`. Death of
 * the health module leads to `SpawnCollectable`, whose RPC runs `Break` everywhere, while only the
 * state authority spawns the pickup and despawns the crate.
 */
#include "match/world/drops/crate_drop.h"

#include "engine/audio/mixer.h"
#include "engine/physics/collider.h"
#include "engine/render/model_instance.h"
#include "engine/render/particle_system.h"
#include "match/combat/health/health_module.h"
#include "match/world/drops/collectable.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr Vec3 kCrateSize{1, 1, 1};
constexpr float kSwayDegrees = 7;
constexpr float kSmashScale = 1.3f;
constexpr float kDespawnDelay = 1;  // seconds, for the last echoes of the hit that broke it

void BuildCrate(Object& root) {
    root.layer = Layers::kProp;
    root.Add<BoxCollider>(kCrateSize, kUp * kCrateSize.y / 2.f);
    auto& crate = root.Add<CrateDrop>();
    crate.healthModule = &root.Add<HealthModule>();
    crate.healthModule->MaxHealth = DropTable::Get().crateHealth;
    // The crate answers its own death through `SpawnCollectable`, and `Break` removes it.
    crate.healthModule->destructOnDeath = false;
    crate.model = &AddModel(root, "models/items/supply_crate.glb");
    crate.parachute = crate.model->Find("Parachute");
}

}  // namespace

Template CrateDrop::Recipe() {
    return {kTemplate, BuildCrate};
}

// The owner's `OnSpawned` has run before this, the others' run after it.
void CrateDrop::Drop(int drop) {
    // Index and timer come first, since `TakeDrop` reads both.
    dropIndex = drop;
    fall = TickTimer::FromSeconds(kFallSeconds);
    TakeDrop();
}

CrateDrop& CrateDrop::DropAgain(const CrateDrop& crate) {
    // Spawned at the landing place rather than the current height, because `OnSpawned` stores this
    // position as `ground`. The copied timer then restores the height.
    auto& copy = *Spawn(kTemplate, crate.ground, crate.GetObject().Rotation()).Get<CrateDrop>();
    copy.dropIndex = crate.dropIndex;
    copy.fall = crate.fall;
    copy.TakeDrop();
    return copy;
}

void CrateDrop::OnSpawned() {
    ground = GetObject().Position();
    TakeDrop();
}

void CrateDrop::TakeDrop() {
    // On the owner this runs twice: from `OnSpawned` with index -1, which gives null and no sound,
    // and again once the values are set.
    crateData = DropTable::Get().At(dropIndex);
    if (fall->IsRunning() && !fall->Expired()) PlaySoundAt("world/crate_drop", ground + kUp * kFallHeight);
}

// Only the hitter keeps the crate's health, so only the hitter hears it take a blow.
void CrateDrop::OnStart() {
    healthModule->OnDeath.Connect(this, &CrateDrop::SpawnCollectable);
    healthModule->OnDamage.Connect(this, [this](float) {
        if (!broken) PlaySoundAt("world/prop_hit", GetObject().Position() + kUp * kCrateSize.y / 2.f);
    });
}

// Every peer works out the height from the shared timer.
void CrateDrop::OnFrame() {
    if (landed || broken) return;
    // A crate whose timer was never started stands on the ground from its first frame.
    if (!fall->IsRunning() || fall->Expired()) return Land();
    // The share of the fall still to go: with 3 of 6 seconds left it is 0.5, so the crate hangs 9
    // metres up and sways by at most 3.5 degrees. Both reach 0 at landing.
    const float left = fall->RemainingTime() / kFallSeconds;
    GetObject().SetPosition(ground + kUp * kFallHeight * left);
    const auto swing = static_cast<float>(Time().time * 2.3);
    model->SetLocalRotation(Euler(std::sin(swing) * kSwayDegrees * left, 0, std::cos(swing) * kSwayDegrees * left));
}

void CrateDrop::Land() {
    if (std::exchange(landed, true)) return;
    GetObject().SetPosition(ground);
    model->SetLocalRotation(kNoRotation);
    if (parachute) parachute->SetActive(false);
    // Without a fall there is no thud and no dust.
    if (!IsSpawned() || !fall->IsRunning()) return;
    PlaySoundAt("world/crate_land", ground);
    PlayEffect("effects/dust.json", ground);
}

void CrateDrop::SpawnCollectable() {
    if (!broken) RPCBreak();
}

void CrateDrop::Break() {
    // Several peers may each report the death, as each hitter keeps its own health for the crate;
    // the first message wins.
    if (std::exchange(broken, true)) return;
    const Vec3 foot = GetObject().Position();
    PlayEffect("effects/smash_wood.json", foot, kNoRotation, kSmashScale);
    PlaySoundAt("world/crate_break", foot + kUp * kCrateSize.y / 2.f);
    model->SetActive(false);
    GetObject().Get<BoxCollider>()->SetEnabled(false);
    // Past this point every peer would otherwise add a pickup of its own.
    if (!HasStateAuthority()) return;
    if (crateData)
        Collectable::SpawnFor(*crateData, foot, crateData->pickup.empty() ? fallbackPickup : crateData->pickup);
    // The crate is already hidden and without a collider, so the wait does not show.
    After(kDespawnDelay, [this] { GetObject().Get<NetworkObject>()->Despawn(); });
}

}  // namespace Quorvane::Vantrel
