#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/developer_tools.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using testing::IsEmpty;

// The frame rate and the console's buttons stay out of a player's way, from the ready check to the result.
TEST(MatchDeveloperTools, CoverNoControlOfTheMatch) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
    red.With([] { App::Current().scenes.KeptRoot().Find("DeveloperOverlay")->SetActive(true); });
    const Hands hands = match.HandsOf(red);
    hands.Tap("FrameMonitorButton");
    const auto expectNothingCovered = [&](std::string_view screen) {
        EXPECT_THAT(ControlsUnderDeveloperTools(match, red, screen), IsEmpty()) << screen;
    };

    match.FillRoom();
    expectNothingCovered("pregame");
    match.Begin();
    if (match.ActivePlayer() != &red) ASSERT_TRUE(match.PassTurn());
    ASSERT_EQ(match.ActivePlayer(), &red);
    expectNothingCovered("turn");
    hands.Tap("Backpack");
    expectNothingCovered("backpack");

    ASSERT_TRUE(match.Defeat(blue, red));
    match.Run(2);
    expectNothingCovered("result");
}

}  // namespace
}  // namespace Quorvane::Testing
