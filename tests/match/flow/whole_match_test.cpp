/*
 * Plays whole matches with scripted players over a slow and lossy line, and checks that the
 * devices agree after each turn and that the XP fits the result. SetUp starts the match and gives
 * the devices their scripts; the test then calls PlayTurn until there is a result. The two meet in
 * shooter: the callback on aiming sets it at the fourth shot, and PlayTurn takes it and has Strike
 * carry out the plot's mishap.
 */
#include <gtest/gtest.h>

#include "profile/save/save_manager.h"
#include "support/match_harness.h"
#include "support/scripted_player.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// Whoever fires the fourth shot is the shooter, which may turn out to be the master as well.
enum class Mishap { None, MasterDrops, MasterQuits, ShooterDrops };

struct Plot {
    const char* name;
    GameName mode;
    Mishap mishap = Mishap::None;
    std::uint64_t seed = 1;
};

// Scripted players fight it out over a poor line. The mishap comes just after the fourth shot.
class WholeMatch : public testing::TestWithParam<Plot> {
protected:
    void SetUp() override {
        match.relay.medium.delay = 0.07f;
        match.relay.medium.jitter = 0.03f;
        match.relay.medium.loss = 0.03f;
        match.Begin();
        for (Device* player : match.players) {
            ScriptedPlayer::UnlockAllWeapons(*player);
            ScriptedPlayer::UnlockAbilities(*player);
            // The size is read before the script is added, so seed 1 gives the scripts 10, 11, 12
            // and so on, and seed 2 starts at 20. Eight players thus never share a seed with those
            // of the next match seed.
            ScriptedPlayer& script = scripts.emplace_back(match, *player, GetParam().seed * 10 + scripts.size());
            script.onAimed.Connect([this, player](WeaponName) {
                // Shots are counted over all players, and the equality lets this happen once. The
                // player is merely noted here; the mishap waits until PlayTurn has control again.
                if (++shots == 4) shooter = player;
            });
        }
    }

    // Both waits share one limit of 60 s. A fourth shot after 12 s, plus the 0.4 s in Strike,
    // leaves 47.6 s for the turn to pass.
    void PlayTurn() {
        const int turn = Turn();
        const auto hasPassed = [&] { return Turn() > turn || match.HasResult(); };
        const double deadline = match.Elapsed() + 60;
        match.RunUntil([&] { return shooter || hasPassed(); }, 60);
        // The exchange empties shooter, so later turns do not strike again.
        if (shooter) Strike(*std::exchange(shooter, nullptr));
        ASSERT_TRUE(match.RunUntil(hasPassed, static_cast<float>(deadline - match.Elapsed()))) << "stalled";
        // A rise by more than one would mean that a turn was skipped or ended twice.
        ASSERT_LE(Turn(), turn + 1);
        // Word travels with a delay, so the devices get a moment to catch up before they must
        // agree.
        ASSERT_TRUE(match.RunUntil([&] { return match.Agrees(); }, 1.5f)) << Views();
    }

    void Strike(Device& player) {
        match.Run(0.4f);
        if (GetParam().mishap == Mishap::MasterDrops) match.Drop(*match.players[0]);
        if (GetParam().mishap == Mishap::MasterQuits) match.Quit(*match.players[0]);
        if (GetParam().mishap == Mishap::ShooterDrops) match.Drop(player);
    }

    // Asks the last device still present, since the master's mishaps take away the first. The list
    // is fetched anew because the shooter may have been the last.
    int Turn() { return match.Level(*match.Present().back()).turnNumber; }

    std::string Views() {
        std::string views;
        for (Device* player : match.Present()) views += match.ViewOf(*player) + "\n";
        return views;
    }

    MatchHarness match{GetParam().mode, GetParam().seed};
    // A list keeps earlier scripts in place as more are added. Declared after match, it is also
    // destroyed before it.
    std::list<ScriptedPlayer> scripts;
    int shots = 0;
    Device* shooter = nullptr;
};

TEST_P(WholeMatch, EndsWithAllAgreeingAndEachPaidOnce) {
    while (!match.HasResult()) {
        ASSERT_LT(Turn(), 200);
        // A fatal assertion inside PlayTurn merely returns from it, so the wrapper is needed to
        // end the test as well.
        ASSERT_NO_FATAL_FAILURE(PlayTurn());
    }
    match.Run(10);
    EXPECT_TRUE(match.Agrees()) << Views();

    for (Device* player : match.Present()) {
        const App::Scope scope(player->app);
        const LevelController& level = *LevelController::instance();
        const bool isRed = match.CharacterOf(*player).teamID == Teams::TeamRed;
        // A side has won if it still has characters in this device's own view. With both sides out
        // this is false, and the check below expects 0 instead of the penalty.
        const bool hasWon = !(isRed ? level.charactersTeamRed : level.charactersTeamBlue).IsEmpty();
        const RewardSO& due = hasWon ? RewardTable::Get().victory : RewardTable::Get().penalty;
        EXPECT_EQ(LiveProfile().XP, level.AreBothTeamsOut() ? 0 : due.XPReward) << Views();
    }
    int abilities = 0;
    for (const ScriptedPlayer& script : scripts) {
        for (const auto& [ability, uses] : script.abilitiesUsed) abilities += uses;
    }
    if (GetParam().mishap == Mishap::None) EXPECT_GT(abilities, 0) << "the abilities were left out";
}

// GoogleTest uses the plot names as test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, WholeMatch,
                         testing::Values(Plot{"Duel", GameName::Jungle_1v1},
                                         Plot{"DuelWhoseMasterDrops", GameName::Frozen_1v1, Mishap::MasterDrops},
                                         Plot{"DuelWhoseShooterDrops", GameName::Urban_1v1, Mishap::ShooterDrops},
                                         Plot{"Teams", GameName::Jungle_4v4},
                                         Plot{"TeamsWhoseMasterDrops", GameName::Frozen_4v4, Mishap::MasterDrops},
                                         Plot{"TeamsWhoseMasterQuits", GameName::Jungle_4v4, Mishap::MasterQuits},
                                         Plot{"TeamsWhoseShooterDrops", GameName::Urban_4v4, Mishap::ShooterDrops}),
                         [](const auto& plot) { return plot.param.name; });

}  // namespace
}  // namespace Quorvane::Testing
