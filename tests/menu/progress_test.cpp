/*
 * Follows a player's progress through the objectives, the level counter and the leaderboard.
 * Progress and XP are put straight into the managers and the live profile, then the screens are
 * opened and read as a player would see them. Time matters in two tests: the daily countdown has
 * to run out while its page is open, and the leaderboard is opened again while its first request
 * is still under way.
 */
#include "menu/progress/countdown.h"
#include "menu/progress/objective_ui_manager.h"
#include "menu/progress/player_data_ui.h"
#include "profile/account/playfab_manager.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using testing::HasSubstr;

using ProgressScreens = Testing::MenuTest;

TEST_F(ProgressScreens, ANewcomerClaimsTheLoginOnceAndReachesLevelTwo) {
    EXPECT_TRUE(hands.Sees("OpenObjectives/Badge"));
    SavePictures("home_counters");
    ObjectiveManager::Instance()->AddProgress(ObjectiveIds::k500Damage, 200);
    hands.Tap("OpenObjectives");
    SavePictures("objectives");
    EXPECT_THAT(hands.Read("LoginGame"), HasSubstr("+100 XP +100 Credits "));
    // 200 damage of the 500 needed fills 0.4 of the bar, so there is nothing to claim yet.
    EXPECT_FLOAT_EQ(hands.Find("500Damage")->Get<ObjectiveRow>()->counterSlider->fillAmount, 0.4f);
    EXPECT_FALSE(hands.Sees("500Damage/Claim"));

    const Vec2 claim = *hands.Reach("LoginGame/Claim");
    // Both fingers go down before either is lifted, so the button gets two taps at once; the 100
    // credits checked below show that it paid once.
    for (int finger : {0, 1}) hands.FingerDown(claim, finger);
    for (int finger : {0, 1}) hands.FingerUp(claim, finger);
    hands.Tap("CloseRewards");
    EXPECT_EQ(LiveProfile().Credits, 100);
    EXPECT_THAT(hands.Read("LoginGame"), HasSubstr("CLAIMED"));
    EXPECT_FALSE(hands.Sees("LoginGame/Claim"));
    hands.Tap("AllTimeTab");
    SavePictures("objectives_all_time");
    EXPECT_EQ(hands.Find("AllTime/Rows")->Children().size(), 5u);

    hands.Tap("Objectives/Back");
    hands.Tap("CloseRewards");
    // The 100 XP of the claim are used up by level 2, so its bar starts at 0 of 150.
    EXPECT_THAT(hands.Read("Home/Counters"), testing::AllOf(HasSubstr("Lvl. 2"), HasSubstr("0/150"), HasSubstr("200")));
    EXPECT_FALSE(hands.Sees("OpenObjectives/Badge"));
}

TEST_F(ProgressScreens, EachRefreshGainsOneLevelAtMost) {
    // Enough for several levels at once, yet the first refresh must stop at level 2 and the second
    // at 3.
    LiveProfile().XP = 1000;
    for (int level : {2, 3}) {
        PlayerData_UI::instance()->UpdateHUD();
        EXPECT_EQ(LiveProfile().Level, level);
    }
}

TEST_F(ProgressScreens, TheDailiesAreRedrawnWhenTheirCountdownEnds) {
    ObjectiveManager::Instance()->AddProgress(ObjectiveIds::k500Damage, 200);
    // Sets the last refresh 24 hours less 2.9 seconds back. After 0.3 seconds 2.6 are left, shown
    // as 02s; 3.5 seconds later the countdown has ended and begun anew at just under 24 hours,
    // which is why the check below leaves the last digit open.
    ObjectiveManager::Instance()->lastDailyRefresh = Now().PlusSeconds(2.9 - 24 * 3600);
    LiveProfile().SetLastDailyRefresh(ObjectiveManager::Instance()->lastDailyRefresh);
    hands.Tap("OpenObjectives");
    Run(0.3f);
    EXPECT_THAT(hands.Read("ResetTimer"), HasSubstr(" 00h 00m 02s"));
    Run(3.5f);
    EXPECT_THAT(hands.Read("ResetTimer"), HasSubstr(" 23h 59m 5"));
    EXPECT_THAT(hands.Read("500Damage/Count"), testing::StartsWith("0/500"));
    // Whole days are dropped: 25 hours read as one.
    EXPECT_EQ(FormatTime(std::chrono::hours(25)), " 01h 00m 00s");
}

TEST_F(ProgressScreens, TheLeaderboardListsEachPlayerOnceOrSaysWhyNot) {
    int trophies = 0;
    for (const char* name : {"Bob", "Cleo", "WWWWWWWWWWWWWWWWWWWWWWWWW", "Eve"}) {
        Testing::Device& rival = AddDevice();
        server.accounts.SignUp(rival, name);
        // Trophies grow by 125 with each rival, so Eve, the last, has 500 and must lead the list.
        rival.With([&] { PlayfabManager::Instance()->UpdatePlayerStatistic(trophies += 125); });
        server.accounts.Settle();
    }
    // Slow answers let the page be closed and opened again before the first one arrives. Two
    // answers filling one list would give more than five rows, which are the four rivals and the
    // player.
    device.http->delaySeconds = 2;
    for (const char* target : {"OpenLeaderboard", "Leaderboard/Back", "OpenLeaderboard"}) hands.Tap(target);
    EXPECT_TRUE(hands.Sees("Leaderboard/Spinner"));
    Run(3);
    SavePictures("leaderboard");
    EXPECT_EQ(hands.Find("Rows/Content")->Children().size(), 5u);
    EXPECT_THAT(hands.Read("Leaderboard/Rows"), testing::StartsWith("1\nEve\n500\n2\n"));

    // Without a server the request fails, and the page must stop its spinner and say so.
    device.http->server = nullptr;
    for (const char* target : {"Leaderboard/Back", "OpenLeaderboard"}) hands.Tap(target);
    Run(3);
    EXPECT_FALSE(hands.Sees("Leaderboard/Spinner"));
    EXPECT_TRUE(hands.Reads("could not be fetched"));
}

}  // namespace
}  // namespace Quorvane::Vantrel
