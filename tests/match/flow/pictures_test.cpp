#include <gtest/gtest.h>

#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// Keeps each phase of a match, from the screens of both sides, for people to look at.
TEST(MatchPictures, EachPhaseFromBothScreens) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
    const auto keep = [&](std::string_view phase) {
        red.SavePicture(fmt::format("match_{}_red", phase));
        blue.SavePicture(fmt::format("match_{}_blue", phase));
    };

    match.FillRoom();
    keep("0_pregame");
    match.HandsOf(blue).Tap("Ready");
    match.Run(1);
    keep("1_one_ready");
    match.HandsOf(red).Tap("Ready");
    ASSERT_TRUE(match.RunUntil([&] { return red.With([] { return LevelController::instance()->HasBegun(); }); }, 10));
    match.Run(4);
    keep("2_start");
    ASSERT_TRUE(match.RunToNextTurn());
    for (const char* moment : {"a", "b", "c", "d"}) {  // the camera's swing to the new character
        match.Run(0.35f);
        keep(fmt::format("3_turn_start_{}", moment));
    }
    match.Run(2.6f);
    keep("4_turn");

    ASSERT_TRUE(match.Defeat(blue, red));
    match.Run(2);
    keep("5_result");
}

}  // namespace
}  // namespace Quorvane::Testing
