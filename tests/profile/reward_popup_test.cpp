/*
 * Gives rewards and penalties through the handler and checks what a player would then see in the
 * popup. Each test lets frames run so that the tiles can come in, then reads their text back from
 * the scene. Credited XP is checked on the live profile, apart from the popup.
 */
#include "profile/profile_hooks.h"
#include "profile/profile_services.h"
#include "profile/rewards/reward_handler.h"
#include "support/hands.h"
#include "support/profile_test.h"

namespace Quorvane::Vantrel {
namespace {

using testing::HasSubstr;

struct RewardPopupTest : Testing::ProfileTest {
    // The tiles' texts, once they have come in.
    std::string Tiles(const std::string& picture) {
        Run(1);
        device.SavePicture(picture);
        return hands.Read("RewardPopup/Tiles");
    }

    Testing::Hands hands{*this, device};
    RewardHandler& rewards = *RewardHandler::Instance();
};

TEST_F(RewardPopupTest, ListsEachKindOfRewardUntilItIsClosed) {
    int refreshes = 0;
    Service<ProfileHooks>().onRefreshShopHeader.Connect([&] { ++refreshes; });
    rewards.GiveReward({{"XP", 120}, {"Credits", 50}, {"Trophy", 10}, {"bulwark_hands", 1}});
    // Tiles keep the order of the gift. Amounts carry a sign, while an item shows its display name
    // and no count.
    EXPECT_EQ(Tiles("reward_victory"), "+120 XP\n+50 Credits\n+10 Trophy\nBulwark Gauntlets");
    EXPECT_TRUE(hands.Sees("Victory") && !hands.Sees("Penalty") && !hands.Sees("LevelUp"));
    EXPECT_EQ(refreshes, 1);

    hands.Tap("CloseRewards");
    EXPECT_FALSE(hands.Sees("RewardPopup"));
    // The sign comes from the amount and not from the popup's kind, so a penalty can still list
    // +20 XP.
    rewards.GivePenalty({{"XP", 20}, {"Trophy", -15}});
    EXPECT_EQ(Tiles("reward_penalty"), "+20 XP\n-15 Trophy");
    EXPECT_TRUE(hands.Sees("Penalty") && !hands.Sees("Victory"));
}

TEST_F(RewardPopupTest, ALaterRewardReplacesAmountsAndAddsItems) {
    rewards.GiveReward({{"XP", 100}, {"Credits", 7}, {"Trophy", 25}});
    Run(1);
    LiveProfile().LevelUpPlayer();
    // Credits read 100 and not 107, because the later amount replaces the earlier 7.
    EXPECT_THAT(Tiles("reward_level_up"), HasSubstr("+100 XP\n+100 Credits\n+25 Trophy\nGrenade\n"));
    EXPECT_EQ(hands.Read("LevelUp/Level"), "2");
}

TEST_F(RewardPopupTest, StaysClosedForAPlayerWhoHasQuit) {
    Service<ProfileHooks>().hasQuitMatch = [] { return true; };
    rewards.GiveReward({{"XP", 5}});
    EXPECT_FALSE(hands.Sees("RewardPopup"));
    // The hook holds back the popup alone; the XP is still credited.
    EXPECT_EQ(LiveProfile().XP, 5);
}

TEST_F(RewardPopupTest, OutlastsAReloadOfItsScene) {
    app.scenes.Register({"Menu", 0, BuildProfileServices});
    app.scenes.Load("Menu");
    rewards.GiveReward({{"XP", 5}});
    Run(1);
    EXPECT_EQ(app.scenes.FindComponents<RewardUIController>(true).size(), 1u);
    EXPECT_EQ(hands.Read("RewardPopup/Tiles"), "+5 XP");
    EXPECT_EQ(LiveProfile().XP, 5);
}

}  // namespace
}  // namespace Quorvane::Vantrel
