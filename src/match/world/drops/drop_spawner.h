#pragma once

#include "match/world/drops/drop_data.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class Map;

// Drops crates at the map's crate points on a schedule, from the start of the match. The master runs it; the running
// interval and its place in the schedule are networked, so that a new master carries on.
class DropSpawner final : public NetworkBehaviour {
public:
    // With the schedule and drops of the match's data, and the map's crate points.
    static DropSpawner& Build(Object& root, const Map& map);

    std::string crateTemplate;
    std::vector<float> SpawnAfterTheseIntervals;
    std::vector<const DataCoreMaterial_SO*> potentialDrops;
    std::vector<Object*> spawnLocations;

    Networked<TickTimer> timer{this};
    Networked<int> currentIndex{this};  // the entry after the running interval

    // Logs, and does nothing without crate points or drops.
    void DropCrate();

private:
    void OnSpawned() override;
    void OnAuthorityGained() override;
    void OnNetworkTick() override;
    void StartTimer();
};

}  // namespace Quorvane::Vantrel
