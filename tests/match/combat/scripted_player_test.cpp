/*
 * Lets scripted players fight whole matches against each other and checks that they finish in a
 * reasonable number of turns. Play fills a room, gives every player a script, runs until there is
 * a result or the time is up, and sums up what was used and broken; the tests judge those sums for
 * three modes.
 */
#include "support/scripted_player.h"

#include <gtest/gtest.h>

#include <set>

#include "match/world/destruction/modular_destruction_handler.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

struct Outcome {
    bool finished;
    int turns;
    std::set<WeaponName> used;
    int propsDestroyed = 0;
};

Outcome Play(GameName mode, bool withAllWeapons, int seed = 1) {
    MatchHarness match(mode, seed);
    match.FillRoom();
    // A list never moves its elements, so a script keeps its address while others are added.
    std::list<ScriptedPlayer> scripts;
    for (Device* player : match.players) {
        if (withAllWeapons) ScriptedPlayer::UnlockAllWeapons(*player);
        scripts.emplace_back(match, *player, seed * 10 + scripts.size());
    }
    match.Begin();
    // Braces evaluate from left to right, so the match is played out before turnNumber is read.
    Outcome outcome{match.RunUntil([&] { return match.HasResult(); }, 1500),
                    MatchHarness::Level(*match.players[0]).turnNumber};
    for (const ScriptedPlayer& script : scripts) {
        for (const auto& [weapon, times] : script.attacks) outcome.used.insert(weapon);
    }
    for (const auto* prop : match.players[0]->app.scenes.FindComponents<ModularDestructionHandler>(true))
        outcome.propsDestroyed += prop->IsDestroyed();
    return outcome;
}

TEST(ScriptedPlayers, FinishAMatchWithEveryWeaponAndBreakSomeProps) {
    // Summed over all three matches, since a single one may pass without breaking a prop.
    int propsDestroyed = 0;
    for (const GameName mode : {GameName::Jungle_1v1, GameName::Frozen_1v1, GameName::Urban_1v1}) {
        const Outcome outcome = Play(mode, true);
        EXPECT_TRUE(outcome.finished);
        EXPECT_LT(outcome.turns, 40);
        EXPECT_GE(outcome.used.size(), 7);
        propsDestroyed += outcome.propsDestroyed;
    }
    EXPECT_GT(propsDestroyed, 0);
}

TEST(ScriptedPlayers, FindEachOtherWithOnlyRifles) {
    for (const GameName mode : {GameName::Jungle_1v1, GameName::Frozen_1v1, GameName::Urban_1v1}) {
        const Outcome outcome = Play(mode, false);
        EXPECT_TRUE(outcome.finished);
        EXPECT_LT(outcome.turns, 75);
    }
}

}  // namespace
}  // namespace Quorvane::Testing
