/*
 * Checks how the x-ray and teleport abilities change the picture on both devices, and that the
 * picture comes back when they end. The tests start an ability with a tap, run the match past the
 * length of its fade, and then read saturation, cameras and glow from each viewer. Views holds
 * what the two abilities share, XRay repeats its test for each way of ending, and Teleport begins
 * each test with the orbs already on offer.
 */
#include "ability_test.h"
#include "base/enum_names.h"
#include "match/abilities/teleport_control.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

enum class Ending { TurnEnds, CasterDies };

// GoogleTest puts this text into the test's name, where it must be unique and made of letters,
// digits or underscores; enum names fit.
std::string NameOf(const testing::TestParamInfo<Ending>& info) {
    return std::string(EnumName(info.param));
}

class Views : public AbilityTest {
protected:
    void End(Ending ending) {
        if (ending == Ending::TurnEnds) return (void)match.PassTurn();
        // The damage is dealt on blue's device to its copy of red's character, so the ending has
        // to reach the caster's own screen as well.
        blue.With([&] { Seen(red, blue).playableCharacterData->DamageByWorld(1000); });
    }

    float RedGlow(Device& viewer) {
        const auto looks = Looks(viewer);
        // A viewer without any looks counts as no glow, which is what the tests expect once the
        // x-ray has ended.
        return looks.empty() ? 0 : looks.front().emission.x;
    }
};

class XRay : public Views, public testing::WithParamInterface<Ending> {};

TEST_P(XRay, GreysEveryScreenUntilItsCasterCannotKeepItOn) {
    Become(RaceState::Oneros);
    hands.Tap("Ability1");
    match.Run(AbilityViews::kXRaySeconds + 0.2f);
    for (Device* viewer : both) {
        EXPECT_EQ(Saturation(*viewer), AbilityViews::kGrey);
        EXPECT_TRUE(Rig(*viewer).xRayCam->GetObject().IsActive());
        EXPECT_FLOAT_EQ(RedGlow(*viewer), 1);
    }

    End(GetParam());
    // The picture fades back rather than jumping, so the wait covers a whole fade and half a
    // second more.
    match.Run(AbilityViews::kXRaySeconds + 0.5f);
    for (Device* viewer : both) {
        EXPECT_TRUE(IsPlain(*viewer));
        EXPECT_EQ(RedGlow(*viewer), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, XRay, testing::Values(Ending::TurnEnds, Ending::CasterDies), NameOf);

TEST_F(Views, XRayOffBeforeItIsFullyOnStillEndsInColour) {
    Become(RaceState::Oneros);
    hands.Tap("Ability1");
    // Half a second is shorter than the fade, so the second tap reverses it midway. The later wait
    // is long enough for a fade left running to show up as grey.
    match.Run(0.5f);
    hands.Tap("Ability1");
    match.Run(AbilityViews::kXRaySeconds + 0.2f);
    for (Device* viewer : both) EXPECT_TRUE(IsPlain(*viewer));
    EXPECT_EQ(hands.Read("Ability1/Cooldown"), "2");
}

TEST_F(Views, ATeleportOfferedUnderTheXRayLeavesThePictureGreyUntilTheXRayEnds) {
    Become(RaceState::Oneros);
    hands.Tap("Ability1");
    match.Run(AbilityViews::kXRaySeconds + 0.2f);
    hands.Tap("Ability2");
    match.Run(AbilityViews::kTeleportViewSeconds + 0.2f);
    // The second tap takes the teleport offer back. Both abilities grey the picture, so closing
    // one must not restore the colour while the other still needs it.
    hands.Tap("Ability2");
    match.Run(AbilityViews::kTeleportViewSeconds + 0.2f);
    for (Device* viewer : both) {
        EXPECT_EQ(Saturation(*viewer), AbilityViews::kGrey);
        EXPECT_TRUE(Rig(*viewer).xRayCam->GetObject().IsActive());
    }
    ASSERT_TRUE(match.PassTurn());
    for (Device* viewer : both) EXPECT_TRUE(IsPlain(*viewer));
}

class Teleport : public Views {
protected:
    Teleport() {
        Become(RaceState::Altans);
        hands.Tap("Ability2");
        match.Run(AbilityViews::kTeleportViewSeconds + 0.2f);
    }

    // Both positions come from the same viewer, so this tells whether that device's copy of the
    // character has arrived at that device's orb.
    float DistanceToOrb(Device& viewer) {
        return viewer.With(
            [&] { return Distance(Seen(red, viewer).GetObject().Position(), FirstOrb(match, viewer).Position()); });
    }
};

TEST_F(Teleport, OffersTheOrbsOnEveryScreenButOnlyTheOwnerCanTapOne) {
    EXPECT_TRUE(hands.Reads("Tap on any orb to teleport there."));
    for (Device* viewer : both) {
        EXPECT_EQ(Saturation(*viewer), AbilityViews::kGrey);
        EXPECT_TRUE(ViewsOf(*viewer).teleportControl->GetObject().IsActive());
        EXPECT_TRUE(Rig(*viewer).teleportCam->GetObject().IsActive());
    }
    const auto orbAt = [&](Vec2 pixel) {
        return blue.With([&] { return ViewsOf(blue).teleportControl->OrbAt(pixel); });
    };
    EXPECT_EQ(orbAt({0, 0}), nullptr) << "the corner of the picture is far from every orb";
    // The orb is fetched on blue too: OrbAt returns blue's copy, and a pointer from red's device
    // would never match it.
    const NetworkObject* first = blue.With([&] { return FirstOrb(match, blue).Get<NetworkObject>(); });
    EXPECT_EQ(orbAt(OrbPixel(match, blue) + Vec2(20, 10)), first) << "a thumb beside a small orb still takes it";
}

TEST_F(Teleport, MovesItsCharacterWhileTheTimerWaits) {
    TapOrb(match, blue);
    EXPECT_FALSE(ViewsOf(blue).IsTeleporting()) << "a tap by someone who does not own the character";

    TapOrb(match, red);
    const auto secondsLeft = [](Device& viewer) {
        return viewer.With([] { return LevelController::instance()->SecondsLeft(); });
    };
    // The value is taken right after the tap. Six seconds later blue's clock must show exactly the
    // same, which holds only while the timer stands still on both devices.
    const float left = secondsLeft(red);
    match.Run(6);
    EXPECT_EQ(secondsLeft(blue), left);
    // By now 8.5 seconds have passed since the reading: the ride is over, and the timer has to run
    // again.
    match.Run(2.5f);
    for (Device* viewer : both) {
        EXPECT_LT(DistanceToOrb(*viewer), 0.5f);
        EXPECT_TRUE(IsPlain(*viewer));
    }
    EXPECT_LT(secondsLeft(blue), left);
    EXPECT_TRUE(hands.Sees("Joystick"));
    EXPECT_EQ(hands.Read("Ability2/Cooldown"), "3");
    EXPECT_FALSE(Own(red).ability2Active);
}

TEST_F(Teleport, ATurnThatEndsWithoutATapPutsTheScreensBack) {
    ASSERT_TRUE(match.PassTurn());
    for (Device* viewer : both) EXPECT_TRUE(IsPlain(*viewer));
}

}  // namespace
}  // namespace Quorvane::Testing
