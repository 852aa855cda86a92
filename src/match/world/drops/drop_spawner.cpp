/*
 * Runs one networked countdown per schedule entry and drops a crate at a random mark as each runs
 * out. A network tick clears the countdown while the match is not in play, starts the first
 * interval, or on expiry drops a crate and starts the next. StartTimer raises currentIndex as it
 * arms the timer, so the two must be read together: they tell a schedule that has not begun from
 * one that is finished.
 */
#include "match/world/drops/drop_spawner.h"

#include "engine/scene/app.h"
#include "match/flow/game_controller.h"
#include "match/world/drops/collectable.h"
#include "match/world/drops/crate_drop.h"
#include "match/world/map.h"

namespace Quorvane::Vantrel {
namespace {

// Having no controller counts as in play, so the schedule also runs in a scene without one.
bool IsInPlay() {
    const GameController* game = GameController::instance();
    return !game || game->state == GameState::game;
}

}  // namespace

DropSpawner& DropSpawner::Build(Object& root, const Map& map) {
    auto& spawner = root.AddChild("DropSpawner").Add<DropSpawner>();
    const DropTable& table = DropTable::Get();
    spawner.crateTemplate = CrateDrop::kTemplate;
    spawner.SpawnAfterTheseIntervals = table.schedule;
    // Keeps addresses into the table's own list, which must outlive the spawner; DropCrate passes
    // the same element back to IndexOf.
    for (const DataCoreMaterial_SO& drop : table.potentialDrops) spawner.potentialDrops.push_back(&drop);
    spawner.spawnLocations = map.Marks("CratePoint");
    return spawner;
}

void DropSpawner::OnSpawned() {
    if (SpawnAfterTheseIntervals.empty()) GetObject().SetActive(false);
}

// The old master's crates and pickups go with it, so this peer puts them back as they were.
void DropSpawner::OnAuthorityGained() {
    const Scenes& scenes = App::Current().scenes;
    for (const CrateDrop* crate : scenes.FindComponents<CrateDrop>()) {
        if (!crate->HasStateAuthority() && !crate->IsBroken()) CrateDrop::DropAgain(*crate);
    }
    for (const Collectable* pickup : scenes.FindComponents<Collectable>()) {
        if (!pickup->HasStateAuthority() && !pickup->IsCollected()) Collectable::SpawnAgain(*pickup);
    }
}

// The first interval starts with the match, and a crate falls as each one ends. A start that was called off leaves
// the schedule as new for the next.
void DropSpawner::OnNetworkTick() {
    if (!IsInPlay()) {
        if (currentIndex != 0) currentIndex = 0;
        if (timer->IsRunning()) timer = {};
        return;
    }
    const auto count = static_cast<int>(SpawnAfterTheseIntervals.size());
    if (!timer->IsRunning()) {
        // A finished schedule has a stopped timer too, but its index stays at count, so only 0 may
        // start one. With {30, 60} the index goes 0, 1, 2, and the second expiry finds 2 < 2 false
        // and clears the timer.
        if (currentIndex == 0 && count > 0) StartTimer();
        return;
    }
    if (!timer->Expired()) return;
    DropCrate();
    if (currentIndex < count) {
        StartTimer();
    } else {
        timer = {};
    }
}

void DropSpawner::StartTimer() {
    const float interval = SpawnAfterTheseIntervals[static_cast<std::size_t>(currentIndex.Get())];
    LogInfo("Starting crate spawn timer, target: {}", interval);
    timer = TickTimer::FromSeconds(interval);
    ++currentIndex;
}

void DropSpawner::DropCrate() {
    LogInfo("Spawning crate");
    if (spawnLocations.empty() || potentialDrops.empty()) return;
    const Object& location = *Chance().Pick(spawnLocations);
    const DataCoreMaterial_SO& drop = *Chance().Pick(potentialDrops);
    const Quat heading = Euler(0, Chance().Range(0.f, 360.f), 0);
    Spawn(crateTemplate, location.Position(), heading).Get<CrateDrop>()->Drop(DropTable::Get().IndexOf(drop));
}

}  // namespace Quorvane::Vantrel
