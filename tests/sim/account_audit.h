#pragma once

#include <map>

#include "profile/save/player_data.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {

using Purse = std::array<int, 3>;  // experience, credits, trophies

Purse PurseOf(const Utilities::SaveData::PlayerData& profile);
std::string NicknameOf(Device& player);

// Keeps the books of every account: what each had, and every reward and purchase made on it since. In the end the
// account must hold them all, but for the unsent progress of a device that another device took the account from, and
// that told its player so. Nor may that device write to the account once it was taken.
class AccountAudit {
public:
    explicit AccountAudit(MatchHarness& match) : match(match) {}

    void Open(Device& player, Purse before);
    // `player` made a change to its account's purse, and maybe bought `item`.
    void Record(Device& player, Purse change, std::string item = {});
    // `second` logged in on the account of `first` at `moment`, and nothing has happened on `first` since.
    void Taken(Device& first, Device& second, double moment);
    // The account's statistic is held to its save too, once its device has shown the menu.
    void WentHome(Device& player) { home.insert(accountOf.at(&player)); }

    // Of every account with a deal. Throws a `Foul`.
    void Check() const;

private:
    struct Deal {
        Device* device;
        Purse change;
        std::string item;
        bool excusable = false;  // when its device tells its player that it lost the account's progress
    };
    struct Cloud {
        Purse purse;
        int statistic;
        std::vector<std::string> items;
    };

    void CheckAccount(const std::string& name) const;
    void CheckWrites() const;
    static bool WasTold(const Device& device);
    Cloud InCloud(const std::string& name) const;

    MatchHarness& match;
    std::map<const Device*, std::string> accountOf;
    std::map<std::string, Purse> before;
    std::map<std::string, std::vector<Deal>> deals;
    std::map<Device*, double> takenAt;
    std::set<std::string> home;
};

}  // namespace Quorvane::Testing
