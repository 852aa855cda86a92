/*
 * Brings matches to their end and checks what follows: the text on the screens, the XP, the
 * progress of objectives and the way back to the menu. A match ends here either by WipeOut, which
 * strikes a whole team from one chosen device, or by a player's departure. The tests then let the
 * match run on, so that the result can reach the others and a second payment would show in the XP.
 */
#include <gtest/gtest.h>

#include "profile/objectives/objective_manager.h"
#include "profile/save/save_manager.h"
#include "session/selected_race_data.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// The amounts before any booster, written out rather than read from RewardTable, so a change in
// the table has to be made here too.
constexpr int kVictoryXp = 150;
constexpr int kDefeatXp = 50;

int XpOf(Device& player) {
    return player.With(LiveProfile).XP;
}

int ProgressOf(Device& player, const char* objective) {
    return player.With([=] { return ObjectiveManager::Instance()->GetProgress(objective); });
}

// Strikes in the killer's own view of the level, so the other devices learn of the deaths over the
// network. The scope must last through the loop, as the level belongs to that app. The list is
// copied because deaths can shrink it during the walk.
void WipeOut(Device& killer, Teams team) {
    const App::Scope scope(killer.app);
    const LevelController& level = *LevelController::instance();
    for (auto* victim : (team == Teams::TeamRed ? level.charactersTeamRed : level.charactersTeamBlue).Copy())
        victim->playableCharacterData->DamageByWorld(1000);
}

TEST(Result, TheWinnerIsRewardedAndTheLoserPenalisedOnce) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& ada = match.AddPlayer();
    Device& bruno = match.AddPlayer();
    bruno.With([] {
        LiveProfile().UnlockItem(ItemIds::kXpBoost);
        auto& races = SelectedRaceData::Instance()->selectedRaces;
        // Two races, two characters of each, are what the kWinWith2Races check below counts on.
        // The right side is built in full before it is assigned, so it reads the old slots.
        races = {races[0], races[0], races[1], races[1]};
    });
    match.Begin();
    WipeOut(bruno, Teams::TeamRed);
    match.Run(1);
    for (Device* player : match.players) {
        EXPECT_TRUE(match.HandsOf(*player).Reads("Bruno won this match."));
        // Each device calls for the end again although the result is already shown; XP and
        // objectives must still count once.
        player->With([] { GameController::instance()->RPC_TriggerGameOver(); });
    }
    EXPECT_FALSE(match.RunToNextTurn());
    match.Run(40);

    const int boost = bruno.With(RewardTable::Get).xpBooster->amount;
    // A boost of 50, for example, would give 150 + 150 * 50 / 100 = 225. Ada has no booster and
    // gets the plain 50.
    EXPECT_EQ(XpOf(bruno), kVictoryXp + kVictoryXp * boost / 100);
    EXPECT_EQ(XpOf(ada), kDefeatXp);
    EXPECT_EQ(ProgressOf(bruno, ObjectiveIds::kWinWith2Races), 1);
    EXPECT_EQ(ProgressOf(bruno, ObjectiveIds::kWin50PvP), 1);
    EXPECT_EQ(ProgressOf(ada, ObjectiveIds::kWin50PvP), 0);
    EXPECT_EQ(ProgressOf(ada, ObjectiveIds::kPlay1v1), 1);

    match.HandsOf(ada).Tap("CloseRewards");
    match.HandsOf(ada).Tap("BackToMenu");
    EXPECT_EQ(ada.app.scenes.ActiveName(), "Menu");
}

TEST(Result, ABlastThatKillsEverybodyIsADrawWhoeverThrewIt) {
    for (const auto& [mode, thrower] : {std::pair{GameName::Jungle_1v1, 0},
                                        {GameName::Jungle_1v1, 1},
                                        {GameName::Jungle_4v4, 0},
                                        {GameName::Jungle_4v4, 3}}) {
        MatchHarness match(mode);
        match.relay.medium.delay = 0.1;
        match.Begin();
        // No time passes between the two strikes, so they count as one blast. Red still falls
        // first, and a result taken from the first empty team would wrongly name blue.
        WipeOut(*match.players[thrower], Teams::TeamRed);
        WipeOut(*match.players[thrower], Teams::TeamBlue);
        match.Run(2);
        for (Device* player : match.players) {
            EXPECT_TRUE(match.HandsOf(*player).Reads("Match Draw.")) << match.ViewOf(*player);
            EXPECT_EQ(XpOf(*player), 0);
        }
    }
}

TEST(Result, WhoeverStaysWinsA1v1) {
    for (const int leaver : {0, 1}) {
        for (const bool drops : {false, true}) {
            // One who goes in the count to the start leaves no match to win (see the pregame's tests).
            for (const float moment : {9.f, 25.f}) {
                SCOPED_TRACE(fmt::format("player {} {} after {} s", leaver, drops ? "drops" : "quits", moment));
                MatchHarness match(GameName::Frozen_1v1);
                match.ReadyUp();
                match.Run(moment);
                Device& gone = *match.players[leaver];
                drops ? match.Drop(gone) : match.Quit(gone);

                ASSERT_TRUE(match.RunUntil([&] { return match.HasResult(); }, 20));
                match.Run(12);
                // Staying earns the full victory XP without a blow struck, while leaving earns 0
                // and not the 50 of a defeat.
                EXPECT_EQ(XpOf(*match.players[1 - leaver]), kVictoryXp);
                EXPECT_EQ(XpOf(gone), 0);
                match.Run(1.5f);
                EXPECT_EQ(gone.app.scenes.ActiveName(), "Menu");
            }
        }
    }
}

TEST(Result, A4v4EndsAlthoughTheMasterNeverHearsOfTheLastBlow) {
    MatchHarness match(GameName::Urban_4v4);
    match.Begin();
    match.Drop(*match.players[0]);
    // Struck right after the cut, with no Run between, so the blow falls before the others can
    // have settled on a new master.
    WipeOut(*match.players[2], Teams::TeamBlue);
    ASSERT_TRUE(match.RunUntil([&] { return match.HasResult(); }, 12));
    match.Run(1);
    for (std::size_t i = 1; i < match.players.size(); ++i) {
        EXPECT_TRUE(match.HandsOf(*match.players[i]).Reads("Team Red won this match."));
        // Even indices play red and odd ones blue, so players 2, 4 and 6 get 150 and the rest 50.
        // The loop starts at 1 because player 0 is gone.
        EXPECT_EQ(XpOf(*match.players[i]), i % 2 == 0 ? kVictoryXp : kDefeatXp);
    }
}

}  // namespace
}  // namespace Quorvane::Testing
