#pragma once

#include "match/character/playable_character_data.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "support/accounts.h"
#include "support/hands.h"
#include "support/session_harness.h"

namespace Quorvane::Testing {

// Logged-in players of the real game, who meet in a match without going through the menu.
//
//     MatchHarness match(GameName::Jungle_1v1);
//     match.Begin();
//     match.HandsOf(*match.ActivePlayer()).Tap("Shoot");
class MatchHarness : public SessionHarness {
public:
    explicit MatchHarness(Vantrel::GameName mode, std::uint64_t seed = 1);

    // The steps to the first turn. Each takes those before it that are still missing, and throws when it fails.

    // In a bare lobby, with every race in turn in its team. Change its profile or team before it joins.
    Device& AddPlayer();
    // Joins the mode's number of players, in order, and waits until all see the ready button.
    void FillRoom();
    void ReadyUp();
    void Begin();

    // Those of `players` who are in the match scene and connected.
    std::vector<Device*> Present();
    // Cuts the line for good. The others notice after some seconds.
    void Drop(Device& player);
    // With the leave button, confirming if it asks.
    void Quit(Device& player);

    // Nothing between turns.
    Device* ActivePlayer();
    // Runs until a later turn has reached all who are present. False when the match or the time ended first.
    bool RunToNextTurn(float seconds = 60);
    // Ends the turn as a shot would, and runs to the next.
    bool PassTurn();
    bool HasResult();  // on the screens of all who are present
    // `winner` strikes down each fighter of `loser`, and the match runs to its result. False when none came.
    bool Defeat(Device& loser, Device& winner);
    // All who are present are back in an open room, since the other side has gone before the match began.
    bool WaitsForOpponent();
    // The turn, both teams with their health, and the result, as one line.
    static std::string ViewOf(Device& player);
    bool Agrees();  // all who are present have the same view

    Hands HandsOf(Device& player) { return {*this, player}; }
    static Vantrel::GameController& Game(Device& player);
    static Vantrel::LevelController& Level(Device& player);
    // A character of `owner`, as it is on the device of `viewer`.
    static Vantrel::PlayableCharacter& CharacterOf(Device& owner, int slot, Device& viewer);
    static Vantrel::PlayableCharacter& CharacterOf(Device& owner, int slot = 0) {
        return CharacterOf(owner, slot, owner);
    }

    Accounts accounts{*this};
    std::vector<Device*> players;  // the first is master, and the teams alternate from red

private:
    bool HoldsForAll(const std::function<bool()>& condition);

    std::vector<Device*> dropped;
    std::size_t joined = 0;
    bool isReady = false;
};

}  // namespace Quorvane::Testing
