/*
 * Checks how timed effects run between two peers: how many steps they take, what each step does to
 * shield, health or attack, and how they end. Effects are mostly started from Ada's copy of
 * Bruno's character, then the match runs long enough for messages to cross the delayed relay, and
 * the results are read on either device. The expected numbers follow from two rules: an amount
 * counts only in whole units, and the number of steps is the duration over the interval, rounded
 * up. The waits are chosen around those step times, so changing a duration or interval means
 * changing them too.
 */
#include <gtest/gtest.h>

#include "match/character/buffs/buff_debuff_manager.h"
#include "match/character/player_world_canvas.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using enum BuffDebuffEffectType;

// Ada puts buffs and debuffs on Bruno's first character, whose own peer must be the one to change its stats.
class Buffs : public testing::Test {
protected:
    void SetUp() override {
        // Set before the match begins, so the delay applies from its first message. A message and
        // its answer take about 0.1 seconds, well within the 0.3 that the tests usually wait.
        match.relay.medium.delay = 0.05;
        match.Begin();
    }

    // Always the same character, Bruno's first, but in the copy held by the viewer's device;
    // comparing the two copies shows whether the peers agree.
    PlayableCharacter& Target(Device& viewer) { return MatchHarness::CharacterOf(bruno, 0, viewer); }
    BuffDebuffManager& BuffsOn(Device& viewer) { return *Target(viewer).GetObject().Get<BuffDebuffManager>(); }
    PlayableCharacterData& StatsOn(Device& viewer) { return *Target(viewer).playableCharacterData; }

    void Apply(const BuffDebuff& buff) {
        ada.With([&] { StatsOn(ada).ApplyBuffDebuff(&buff); });
    }
    bool IsActiveEverywhere(BuffDebuffEffectType type) {
        return ada.With([&] { return BuffsOn(ada).IsBuffDebuffActive(type); }) &&
               bruno.With([&] { return BuffsOn(bruno).IsBuffDebuffActive(type); });
    }
    bool IconShows(Device& viewer, BuffDebuffEffectType type) {
        // The icon is found by the name of the enum value, so the object under the canvas must be
        // named exactly alike. A missing icon counts as not shown.
        const Object* icon = Target(viewer).overheadCanvas->GetObject().Find(EnumName(type));
        return icon && icon->IsActive();
    }

    MatchHarness match{GameName::Jungle_1v1};
    Device& ada = match.AddPlayer();
    Device& bruno = match.AddPlayer();
};

// Five seconds in steps of two make 2.5, rounded up to three steps, so the effect lasts 6 seconds
// rather than 5. It is therefore still active at 5.8 and gone at 6.4. Each step adds 5, the whole
// part of 5.9, and the end takes all of it back.
TEST_F(Buffs, HardenedRaisesTheShieldForCeilingOfDurationOverIntervalSteps) {
    const BuffDebuff hardened{
        .type = BuffDebuffType::Buff, .effectType = Hardened, .amount = 5.9f, .duration = 5, .interval = 2};
    Apply(hardened);
    match.Run(0.3f);
    EXPECT_EQ(StatsOn(bruno).CurrentShield, 5);
    EXPECT_EQ(StatsOn(ada).CurrentShield, 5);
    EXPECT_TRUE(IconShows(ada, Hardened));
    EXPECT_TRUE(IconShows(bruno, Hardened));

    match.Run(5.5f);
    EXPECT_TRUE(IsActiveEverywhere(Hardened));
    match.Run(0.6f);
    EXPECT_FALSE(ada.With([&] { return BuffsOn(ada).IsBuffDebuffActive(Hardened); }));
    EXPECT_EQ(StatsOn(bruno).CurrentShield, 0);
    EXPECT_FALSE(IconShows(ada, Hardened));
    EXPECT_TRUE(match.Agrees());
}

TEST_F(Buffs, DamageOverTimeIsDealtOncePerStepAndNotAtItsEnd) {
    const BuffDebuff poison{
        .type = BuffDebuffType::Debuff, .effectType = Poisoned, .amount = 4.7f, .duration = 5, .interval = 2};
    Apply(poison);
    match.Run(0.3f);
    EXPECT_EQ(StatsOn(bruno).CurrentHealth, 96);
    match.Run(8);
    // Three steps of 4, the whole part of 4.7, leave 88. A further step at the end would leave 84.
    EXPECT_EQ(StatsOn(bruno).CurrentHealth, 100 - 3 * 4);
    EXPECT_EQ(StatsOn(ada).CurrentHealth, 100 - 3 * 4);
    // The text shows the last step alone, not the sum of 12.
    EXPECT_EQ(Target(ada).overheadCanvas->damageText->text, "- 4");
}

TEST_F(Buffs, OneOfEachTypeRunsAndClearingEndsEachOnce) {
    const BuffCatalog& catalog = ada.With([]() -> const BuffCatalog& { return BuffCatalog::Get(); });
    const BuffDebuff& fury = *BuffsOn(ada).GetBuffDebuffByEffectType(Fury);
    const int raised = 20 + fury.WholeAmount();
    ada.With([&] { BuffsOn(ada).ApplyBuffDebuffByType(Fury); });
    match.Run(0.3f);
    Apply(fury);
    Apply(*BuffsOn(ada).GetBuffDebuffByEffectType(Stun));
    match.Run(0.3f);
    // Two entries, fury and stun: the repeated fury adds neither an entry nor a second raise of
    // the attack.
    EXPECT_EQ(BuffsOn(bruno).activeBuffsDebuffs.size(), 2);
    EXPECT_EQ(StatsOn(bruno).RangedATK, raised) << "a second fury is refused";
    EXPECT_EQ(catalog.buffs.size(), BuffsOn(ada).allBuffsDebuffs.size());

    ada.With([&] { BuffsOn(ada).ClearAllBuffsDebuffs(); });
    match.Run(0.3f);
    EXPECT_TRUE(BuffsOn(bruno).activeBuffsDebuffs.empty());
    // Exactly the starting value: ending fury twice would take its amount off twice and fall below
    // 20.
    EXPECT_EQ(StatsOn(bruno).RangedATK, 20);
    EXPECT_FALSE(IconShows(ada, Stun));

    Apply(fury);
    match.Run(0.3f);
    EXPECT_TRUE(IsActiveEverywhere(Fury)) << "it may come again once it has ended";
    bruno.With([&] { BuffsOn(bruno).RemoveBuffDebuff(&fury); });
    match.Run(0.3f);
    EXPECT_FALSE(IsActiveEverywhere(Fury));
    EXPECT_EQ(StatsOn(ada).RangedATK, 20);
}

TEST_F(Buffs, ABodyStopsBleedingAndLosesItsIcons) {
    const BuffDebuff bleeding{
        .type = BuffDebuffType::Debuff, .effectType = Bleeding, .amount = 10, .duration = 20, .interval = 1};
    // Leaves 15 health, so the second bleeding step kills, long before the 20 seconds are over.
    // Health must then stay at 0 and not go below it.
    ada.With([&] { StatsOn(ada).Damage(85, RaceState::none); });
    match.Run(0.3f);
    Apply(bleeding);
    match.Run(3);
    EXPECT_TRUE(Target(ada).HasDied());
    EXPECT_FALSE(IconShows(ada, Bleeding));
    EXPECT_TRUE(BuffsOn(bruno).activeBuffsDebuffs.empty());
    EXPECT_EQ(StatsOn(bruno).CurrentHealth, 0);
}

// With an interval of 0 the step count, 5 over 0, has no finite value. The effect must neither
// become active nor deal even its first point of damage.
TEST_F(Buffs, AStepThatNeverEndsIsRefusedOnArrival) {
    const BuffDebuff endless{
        .type = BuffDebuffType::Debuff, .effectType = Burnt, .amount = 1, .duration = 5, .interval = 0};
    Apply(endless);
    match.Run(0.5f);
    EXPECT_FALSE(ada.With([&] { return BuffsOn(ada).IsBuffDebuffActive(Burnt); }));
    EXPECT_EQ(StatsOn(bruno).CurrentHealth, 100);
}

}  // namespace
}  // namespace Quorvane::Testing
