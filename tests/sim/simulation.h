#pragma once

#include "sim/account_play.h"
#include "sim/referee.h"
#include "sim/scenario.h"
#include "support/scripted_player.h"

namespace Quorvane::Testing {

// One whole match of the real game, relay and account service, headless and in virtual time.
class Simulation {
public:
    explicit Simulation(Scenario scenario);

    // Throws when the game breaks a promise.
    void Play();

    MatchHarness match;
    int AccountFaultsInjected() const { return accountPlay.FaultsInjected(); }

private:
    void SeatPlayers();
    void ReadyUp();
    void PlayToTheEnd();
    bool IsDue(const Departure& departure, const Referee& referee) const;
    Device& Choose(Departure::Who who);
    void Depart(Device& player, Departure::How how);

    Scenario scenario;
    Random random;
    AccountAudit audit{match};
    AccountPlay accountPlay;
    std::map<Device*, ScriptedPlayer> scripts;
};

}  // namespace Quorvane::Testing
