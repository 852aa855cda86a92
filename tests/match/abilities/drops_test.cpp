/*
 * Starts a match, lets the player whose turn it is use an ability, drops that player halfway
 * through and checks that the remaining screens return to normal and the turns continue. Both
 * tests end in DropAndCarryOn, after running the clock to a point where the ability is in effect.
 */
#include "ability_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// A player who drops in the middle of an ability leaves every other screen in colour, and the turns going.
class DropsMidAbility : public testing::Test {
protected:
    DropsMidAbility() {
        match.Begin();
        caster = match.ActivePlayer();
    }

    void DropAndCarryOn() {
        match.Drop(*caster);
        ASSERT_TRUE(match.RunToNextTurn(20));
        for (Device* viewer : match.Present()) {
            EXPECT_TRUE(IsPlain(*viewer));
            EXPECT_FALSE(viewer->With([] { return AbilityViews::instance()->IsTeleporting(); }));
        }
        EXPECT_TRUE(match.Agrees());
    }

    MatchHarness match{GameName::Frozen_4v4};
    Device* caster = nullptr;
};

TEST_F(DropsMidAbility, WhileTheXRayIsOn) {
    Become(match, *caster, RaceState::Oneros);
    match.HandsOf(*caster).Tap("Ability1");
    match.Run(AbilityViews::kXRaySeconds);
    DropAndCarryOn();
}

TEST_F(DropsMidAbility, WhileTeleporting) {
    Become(match, *caster, RaceState::Altans);
    match.HandsOf(*caster).Tap("Ability2");
    match.Run(AbilityViews::kTeleportViewSeconds + 0.2f);
    TapOrb(match, *caster);
    // Without this check a teleport that failed to start would let the test pass for the wrong
    // reason.
    ASSERT_TRUE(caster->With([] { return AbilityViews::instance()->IsTeleporting(); }));
    match.Run(1);
    DropAndCarryOn();
}

}  // namespace
}  // namespace Quorvane::Testing
