/*
 * Runs the local player's profile through levels, rewards, penalties and objectives, without any
 * account login. Each test changes the live profile directly or through the two managers, then
 * reads back what it holds. State can pass between the managers by way of that profile, so a test
 * sets its lists first and refreshes or claims afterwards.
 */
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/rewards/reward_handler.h"
#include "support/profile_test.h"

namespace Quorvane::Vantrel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct ProgressTest : Testing::ProfileTest {
    static std::vector<std::string> IdsOf(const std::vector<Objective>& drawn) {
        std::vector<std::string> ids;
        for (const Objective& objective : drawn) ids.push_back(objective.Id());
        return ids;
    }

    // Both references bind after the base fixture is constructed, so the profile services must
    // exist by then.
    RewardHandler& rewards = *RewardHandler::Instance();
    ObjectiveManager& objectives = *ObjectiveManager::Instance();
};

TEST_F(ProgressTest, TheLoginObjectiveAloneUnlocksTheGrenadeAndPaysOnce) {
    ASSERT_TRUE(Objective::CheckIfCompleted("LoginGame"));
    objectives.ObjectiveClaimed(objectives.GetObjectiveByID("LoginGame"));
    // The second claim must pay nothing: one level-up leaves exactly 0 XP, with no surplus from a
    // double payment.
    objectives.ObjectiveClaimed(objectives.GetObjectiveByID("LoginGame"));
    LiveProfile().LevelUpPlayer();
    EXPECT_EQ(LiveProfile().Level, 2);
    EXPECT_EQ(LiveProfile().XP, 0);
    EXPECT_TRUE(LiveProfile().IsItemUnlocked("grenade"));
}

TEST_F(ProgressTest, LevelsComeOneAtATimeAndKeepTheSurplus) {
    PlayerData& profile = LiveProfile();
    profile.AddXP(profile.GetXPRequirementForLevel(2) + profile.GetXPRequirementForLevel(3) + 7);
    // Each call climbs one level at most. The third finds only the 7 surplus XP, too little for
    // level 4, so the level stays at 3.
    for (const int level : {2, 3, 3}) {
        profile.LevelUpPlayer();
        EXPECT_EQ(profile.Level, level);
    }
    EXPECT_EQ(profile.XP, 7);
}

TEST_F(ProgressTest, EachKindOfRewardIsGrantedInItsOwnWayAndSaved) {
    int armourRefreshes = 0;
    Service<ProfileHooks>().onArmourGranted.Connect([&] { ++armourRefreshes; });
    SaveManager::instance()->LoadFromSlot(0, true);
    Run(5);
    const RewardDictionary reward{{"XP", 120},    {"Credits", 50},      {"Trophy", 5}, {"ranger_legs", 1},
                                  {"XPBoost", 1}, {"credits_pouch", 1}, {"typo", 1}};
    rewards.GiveReward(reward);
    rewards.GiveReward(reward);
    // Penalty amounts are added with their sign: XP goes 120 + 120 + 20 = 260, while trophies go 5
    // + 5 - 15 and stop at 0.
    rewards.GivePenalty({{"XP", 20}, {"Trophy", -15}, {"Shield", 1}});

    // Loading the slot again makes the checks below read what was saved, not what was merely in
    // memory.
    SaveManager::instance()->LoadFromSlot(0, true);
    EXPECT_EQ(LiveProfile().XP, 260);
    // Two grants of 50 make 100; the two pouches bring the other 1000, and are not kept as items.
    EXPECT_EQ(LiveProfile().Credits, 1100);
    EXPECT_EQ(LiveProfile().Trophy, 0);
    // Armour is held once however often it is granted, boosters pile up, and the unknown "typo"
    // leaves no entry.
    EXPECT_THAT(LiveProfile().unlockedItemIDs, ElementsAre("ranger_legs", "XPBoost", "XPBoost"));
    EXPECT_EQ(LiveProfile().XPBoosterPurchaseTime(), Time().now);
    EXPECT_EQ(armourRefreshes, 2);
}

TEST_F(ProgressTest, ADrawnObjectiveCompletesOnceAndStopsAtItsTarget) {
    // 480 + 50 would be 530, so the drawn objective is cut to 500, while the undrawn key keeps the
    // full sum of 580.
    for (const int damage : {480, 50, 50}) {
        objectives.AddProgress("500Damage", damage);
        objectives.AddProgress("NeverDrawn", damage);
    }
    EXPECT_EQ(objectives.GetProgress("500Damage"), 500);
    EXPECT_EQ(objectives.GetProgress("NeverDrawn"), 580);
    EXPECT_THAT(LiveProfile().completedObjectiveIDs, ElementsAre("LoginGame", "500Damage"));
}

TEST_F(ProgressTest, TheDrawOffersCompletedThenBegunAndNeverClaimed) {
    LiveProfile().completedObjectiveIDs = {"Kill200", "Play4v4"};
    LiveProfile().claimedObjectiveIDs = {"Play4v4"};
    LiveProfile().objectiveProgress = {{"Win50PvP", 3}};
    objectives.MaxAllTimeObjectives = 2;
    objectives.RefreshAllTimeObjectives();
    EXPECT_THAT(IdsOf(objectives.AllTimeObjectives), ElementsAre("Kill200", "Win50PvP"));
}

TEST_F(ProgressTest, ADayLaterAllDailiesAreFreeAgain) {
    objectives.ObjectiveClaimed(objectives.GetObjectiveByID("LoginGame"));
    objectives.AddProgressForAllKeys("damage", 10);
    objectives.AddProgress("Kill200", 4);
    objectives.LoadObjectives();
    // One second short of a full day, the claimed login objective must still be missing from the
    // dailies.
    Time().now = objectives.lastDailyRefresh.PlusSeconds(24 * 3600 - 1);
    objectives.RefreshDailyObjectivesIfNeeded();
    EXPECT_THAT(IdsOf(objectives.DailyObjectives), ElementsAre("500Damage", "Play1v1"));

    Time().now = Time().now.PlusSeconds(1);
    objectives.RefreshDailyObjectivesIfNeeded();
    // Exactly 24 hours is enough to reset. Progress on the dailies is cleared, but the all-time
    // "Kill200" keeps its 4.
    EXPECT_THAT(IdsOf(objectives.DailyObjectives), UnorderedElementsAre("LoginGame", "Play1v1", "500Damage"));
    EXPECT_EQ(objectives.GetProgress("500Damage"), 0);
    EXPECT_EQ(objectives.GetProgress("Kill200"), 4);
    EXPECT_EQ(LiveProfile().LastDailyRefresh(), Time().now);
}

}  // namespace
}  // namespace Quorvane::Vantrel
