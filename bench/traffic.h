#pragma once

#include <cstdint>

namespace Quorvane::Bench {

struct TrafficOptions {
    std::uint64_t seed = 1;
};

// Scripted players play a whole 4v4 at 60 frames a second. Prints what the busiest of them receives and sends from the
// first turn to the result, as if every packet and every acknowledgement had a datagram to itself.
void RunTraffic(const TrafficOptions& options);

}  // namespace Quorvane::Bench
