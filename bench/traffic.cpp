/*
 * Measures the traffic of a simulated match by sampling each player's running byte counters at
 * every step from the first turn to the result. The handler is connected before Play runs the
 * match; afterwards the first samples are subtracted from the last.
 */
#include "traffic.h"

#include "sim/simulation.h"

namespace Quorvane::Bench {

using namespace Testing;

void RunTraffic(const TrafficOptions& options) {
    Simulation simulation({.seed = options.seed, .mode = Vantrel::GameName::Jungle_4v4, .delay = 0.05f});
    MatchHarness& match = simulation.match;
    match.frameSeconds = 1 / 60.f;

    std::map<Device*, MemoryTransport::Port> atStart, atEnd;
    double seconds = 0;
    match.onStep.Connect([&](float step) {
        const std::vector<Device*> present = match.Present();
        if (present.empty() || MatchHarness::Level(*present.front()).turnNumber == 0 || match.HasResult()) return;
        seconds += step;
        // The assignment refreshes atEnd at each counted step, while try_emplace keeps the first
        // sample: counters of 1000 and finally 9000 bytes give 8000.
        for (Device* player : present) atStart.try_emplace(player, atEnd[player] = MemoryRelay::TrafficOf(*player));
    });
    simulation.Play();

    std::size_t down = 0, up = 0;
    for (const auto& [player, traffic] : atEnd) {
        down = std::max(down, traffic.receivedBytes - atStart.at(player).receivedBytes);
        up = std::max(up, traffic.sentBytes - atStart.at(player).sentBytes);
    }
    fmt::print("down_kb_s={:.2f} up_kb_s={:.2f}\n", down / seconds / 1000, up / seconds / 1000);
}

}  // namespace Quorvane::Bench
