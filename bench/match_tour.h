#pragma once

#include "support/match_harness.h"

namespace Quorvane::Bench {

// A real 4v4 in which the first player keeps the turn, and with it the HUD, while running from one spawn point after
// another.
class MatchTour {
public:
    static constexpr int kStops = 8;

    MatchTour(const std::string& map, Int2 screenSize);

    Testing::Device& Player() const { return *match.players.front(); }
    void Step() { match.Step(); }  // all eight devices, and the relay

    void RunFrom(int stop);  // counts round
    void LookFrom(std::string_view mark);
    // The props of the longest chain, on every device.
    void SmashLargestChain();
    std::vector<std::string> CameraMarks() const;

private:
    Testing::MatchHarness match;
};

}  // namespace Quorvane::Bench
