#pragma once

#include <map>
#include <set>

#include "support/match_harness.h"

namespace Quorvane::Testing {

// A promise of the game that a match did not keep.
struct Foul : std::runtime_error {
    template <class... Args>
    explicit Foul(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Watches every frame of a match from all devices at once, and throws a `Foul` out of the harness.
class Referee : public Tracked {
public:
    explicit Referee(MatchHarness& match);

    int Turn() const { return turn.number; }
    double TurnStart() const { return turn.start; }
    // When the active player of this turn fired.
    std::optional<double> ShotTime() const { return turn.shotTime; }

private:
    // What one device has shown of each subject.
    using Testimony = std::map<std::string, std::set<std::string>>;

    struct TurnRecord {
        int number = 0;
        double start = 0;
        Device* witness = nullptr;  // the first to show it
        bool heard = false;         // by another device than the witness
        Device* owner = nullptr;
        int timesGiven = 0;
        bool ownerHasIt = false;
        std::optional<double> shotTime;
        std::map<Device*, Testimony> testimonies;
    };

    void Observe();
    void ForgetUnheardTurn();
    void BeginTurn(Device& witness);
    void CheckOrder(const Vantrel::LevelController& level);
    void WatchOwner(Device& player);
    void Testify(Device& player);
    void SeeOff(Device& player);
    bool IsHearing() const;
    void CheckAgreement();

    MatchHarness& match;
    std::vector<Device*> present;
    TurnRecord turn;
    TurnRecord previous;
    int cursors[2] = {};  // red's and blue's next place in their lists, by the rules
    int previousCursors[2] = {};
};

}  // namespace Quorvane::Testing
