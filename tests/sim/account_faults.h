#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"

namespace Quorvane::Testing {

// A while in which the account service answers nobody.
struct AccountOutage {
    enum class When {
        Login,     // of `player`
        Download,  // of `player`'s save, right after its login
        MatchEnd,  // at the first upload of a reward or penalty
        Purchase,  // as the first player confirms one in the shop after the match
        InMatch,   // `after` seconds into the run
    };

    When when;
    int player = 0;
    float after = 0;
    float seconds;
};

// What a simulated match does to the players' accounts, beside the match itself.
struct AccountFaults {
    static AccountFaults Pick(Random& random);
    std::string Describe() const;

    std::vector<AccountOutage> outages;
    bool purchase = false;  // the first player buys something in the shop after the match
    // A second device logs in on the first player's account, this long after that player's device was paused beyond
    // the login guard. Both then try to buy.
    std::optional<float> secondDevice;
};

}  // namespace Quorvane::Testing
