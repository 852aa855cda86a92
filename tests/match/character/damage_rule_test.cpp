/*
 * Checks how a hit becomes lost shield and health, and what else it sets off: race bonuses, damage
 * turned back by resistance, and progress on objectives. Hits are dealt on Ada's copy of the
 * target and reach Bruno's peer through a delayed relay. Checks made straight after a hit
 * therefore read Ada's side, while those on Bruno's side come after the match has run on.
 */
#include <gtest/gtest.h>

#include "match/character/player_world_canvas.h"
#include "profile/objectives/objective_manager.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using enum RaceState;

// Ada, whose turn it is, hits Bruno's characters.
class DamageRule : public testing::Test {
protected:
    void SetUp() override {
        match.relay.medium.delay = 0.1;
        match.Begin();
    }

    static PlayableCharacterData& StatsOf(Device& owner, int slot, Device& viewer) {
        return *MatchHarness::CharacterOf(owner, slot, viewer).playableCharacterData;
    }
    void Hit(int slot, int amount) {
        // Dealt with no race, so race bonuses leave the amount as given.
        ada.With([&] { StatsOf(bruno, slot, ada).Damage(amount, none); });
    }
    int Progress(const char* objective) {
        return ada.With([=] { return ObjectiveManager::Instance()->GetProgress(objective); });
    }

    MatchHarness match{GameName::Jungle_1v1};
    Device& ada = match.AddPlayer();
    Device& bruno = match.AddPlayer();
};

// The first 25 takes the shield from 30 to 5; the second uses up those 5 and takes 20 health,
// leaving 80. Healing by 50 stops at 100, so the last 10 leaves 90. The floating text shows the
// full amounts, 25 and 50, not what health gained or lost.
TEST_F(DamageRule, TheShieldGoesFirstAndHealingStopsAtTheMaximum) {
    const PlayerWorldCanvas& plate = *match.CharacterOf(bruno, 0, ada).overheadCanvas;
    bruno.With([&] { StatsOf(bruno, 0, bruno).IncreaseShield(30); });
    match.Run(0.5f);
    Hit(0, 25);
    EXPECT_EQ(plate.shieldText->text, "5 / 100");
    EXPECT_FALSE(plate.healthBarGo->IsShown());

    Hit(0, 25);
    match.Run(0.5f);
    EXPECT_EQ(plate.damageText->text, "- 25");
    EXPECT_EQ(plate.healthText->text, "80 / 100");
    EXPECT_FALSE(plate.shieldBarGo->IsShown());

    bruno.With([&] { StatsOf(bruno, 0, bruno).RestoreHealth(50); });
    match.Run(0.3f);
    EXPECT_EQ(plate.damageText->text, "+ 50");
    Hit(0, 10);
    match.Run(1);
    EXPECT_EQ(StatsOf(bruno, 0, bruno).CurrentHealth, 90);
}

// Elgem adds 10 percent: 25 becomes 27.5 and rounds to 28, while 15 becomes 16.5 and rounds to 16,
// where rounding halves up would give 17. Oneros takes off 20 percent, so 25 becomes 20.
TEST_F(DamageRule, RacesChangeAHitAndHalvesRoundToEven) {
    const RaceSCRO race{
        .damageIncrementPercentage = 10, .damageNegationPercentage = 20, .weakAgainst = Elgem, .strongAgainst = Oneros};
    PlayableCharacterData& stats = StatsOf(bruno, 0, ada);
    stats.raceSO = &race;
    for (const auto& [dealer, dealt, taken] :
         {std::tuple{Oneros, 25, 20}, {Elgem, 25, 28}, {Elgem, 15, 16}, {Altans, 25, 25}, {none, 25, 25}}) {
        EXPECT_EQ(stats.DamageAfterPowerDynamics(dealt, dealer), taken);
    }
}

TEST_F(DamageRule, NoHitOfABurstIsLostToTheDelay) {
    for (int shot = 0; shot < 9; ++shot) {
        Hit(1, 10);
        // Shorter than the 0.2 seconds of a round trip, so each hit leaves before an answer to the
        // last could be back. Nine hits of 10 must still all count.
        match.Run(0.12f);
    }
    match.Run(2);
    EXPECT_EQ(StatsOf(bruno, 1, bruno).CurrentHealth, 10);
    EXPECT_TRUE(match.Agrees());
}

TEST_F(DamageRule, ResistanceTurnsHalfOnTheActiveCharacter) {
    bruno.With([&] { StatsOf(bruno, 0, bruno).resist_ability_active = true; });
    match.Run(0.5f);
    Hit(0, 25);
    // Bruno's character was hit, but half of the 25, cut to 12, comes back on Ada's, whose turn it
    // is.
    EXPECT_EQ(StatsOf(ada, 0, ada).CurrentHealth, 88);

    ada.With([&] {
        StatsOf(ada, 0, ada).resist_ability_active = true;
        StatsOf(ada, 0, ada).Damage(25, none);
    });
    // Here the resisting character is also the active one, so each returned half is halved and
    // returned again: 25, 12, 6, 3 and 1, until nothing is left. That leaves 41.
    EXPECT_EQ(StatsOf(ada, 0, ada).CurrentHealth, 88 - 25 - 12 - 6 - 3 - 1);
}

TEST_F(DamageRule, OnlyAPlayersOwnHitsCountTowardsObjectives) {
    Hit(0, 130);
    Hit(0, 20);  // the same blast reaching it again
    ada.With([&] { StatsOf(ada, 1, ada).DamageByWorld(10'000'000); });
    match.Run(1);
    Hit(0, 10);
    EXPECT_TRUE(match.CharacterOf(ada, 1, bruno).isDead);
    // All three hits count in full, 130 + 20 + 10, even beyond the target's health and after its
    // death. The kill counts once, and the world's damage to Ada's own character adds to neither.
    EXPECT_EQ(Progress(ObjectiveIds::kDeal50000Damage), 160);
    EXPECT_EQ(Progress(ObjectiveIds::kKill200), 1);
}

}  // namespace
}  // namespace Quorvane::Testing
