#pragma once

#include <map>

#include "support/match_harness.h"

namespace Quorvane::Testing {

// Checks what a match has paid. Make it before the match.
class Settlement {
public:
    explicit Settlement(MatchHarness& match);

    // Those who stayed read the same result, and each has its one reward or penalty, here and in the cloud.
    // Throws a `Foul`.
    void Check() const;

private:
    using Purse = std::array<int, 3>;  // experience, credits, trophies

    Purse Due(Device& player) const;
    Purse InCloud(Device& player) const;

    MatchHarness& match;
    std::map<const Device*, Purse> before;
};

}  // namespace Quorvane::Testing
