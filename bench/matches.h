#pragma once

#include <cstdint>

namespace Quorvane::Bench {

struct MatchesOptions {
    int matches = 20;
    std::uint64_t seed = 3;
    double toleranceMegabytes = 8;
};

// Plays the same short match again and again in this one process, and prints the memory and the objects that the
// second and the last one ended with. Fails when the last ended with more objects, or with more memory than the
// tolerance allows: whatever a match leaves behind adds up over an evening of play.
void RunMatches(const MatchesOptions& options);

}  // namespace Quorvane::Bench
