#pragma once

#include "sim/account_audit.h"
#include "sim/account_faults.h"

namespace Quorvane::Testing {

// Plays a match's account faults: takes the service away, buys in the shop after the match, and logs a second device
// in on an account.
class AccountPlay {
public:
    AccountPlay(MatchHarness& match, AccountAudit& audit, AccountFaults faults, std::uint64_t seed);

    // Whether the device of the player at `seat` is to run the whole menu rather than a bare lobby.
    bool NeedsMenu(std::size_t seat) const { return seat == 0 && faults.purchase; }
    // What follows the match's end, up to when every write can have landed.
    void AfterMatch();
    // Outages begun and second devices logged in, so far.
    int FaultsInjected() const { return match.accounts.OutagesBegun() + secondDevices; }

private:
    static constexpr float kSecondsToGoHome = 30;
    // A write that failed is tried again no later than this after the service is back.
    static constexpr float kSecondsToLand = 60 + 20;

    void Arm(const AccountOutage& outage);
    void PlayOnSecondDevice(Device& first, float pastGuard);
    bool GoHome(Device& player);
    void Buy(Device& player);
    void RecordChange(Device& player, const Purse& was, std::string item = {});

    MatchHarness& match;
    AccountAudit& audit;
    AccountFaults faults;
    Random random;
    int secondDevices = 0;
};

}  // namespace Quorvane::Testing
