#pragma once

#include <string>
#include <vector>

#include "catalog/modes/game_mode_data.h"
#include "sim/account_faults.h"

namespace Quorvane::Testing {

// A player who goes before the end.
struct Departure {
    enum class Who { Master, Active, Anyone };
    enum class How { Quits, Drops };
    enum class When {
        BeforeReady,  // while the others wait for it
        Starting,     // `seconds` after everybody is ready
        InTurn,       // `seconds` into that turn
        AfterShot,    // `seconds` after the first shot from that turn on
    };

    Who who;
    How how;
    When when;
    int turn;
    float seconds;
};

// Everything about a simulated match that its seed decides, other than what the players do.
struct Scenario {
    static Scenario FromSeed(std::uint64_t seed);
    std::string Describe() const;

    std::uint64_t seed;
    Vantrel::GameName mode;
    float delay = 0;  // seconds each way, with jitter
    float loss = 0;
    std::vector<Departure> departures;  // in order
    AccountFaults account;
};

}  // namespace Quorvane::Testing
