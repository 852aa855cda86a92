#include <gtest/gtest.h>

#include "match/hud/panels/quitting_ui.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

enum class Loss { Cut, Pause };

struct Case {
    Loss loss;
    bool taps;  // or waits
    const char* logged;
};

// How the relay lets a player go: the line dies, or the game is put in the background for longer than the relay waits.
void Lose(MatchHarness& match, Device& player, Loss loss) {
    loss == Loss::Cut ? match.Drop(player) : match.Pause(player, 15);
}

// Whom the relay has let go is told why over the frozen match, and is taken home; the other side still wins.
TEST(LostConnection, ADroppedPlayerIsToldWhyAndLandsInTheMenu) {
    // A paused game knows at once that it was let go, though the relay's word may still be on its way.
    for (const auto [loss, taps, logged] : {Case{Loss::Cut, false, "the relay was silent for 8.0 s"},
                                            Case{Loss::Pause, true, "this game stood still for 15.0 s"}}) {
        SCOPED_TRACE(fmt::format("{}, {}", loss == Loss::Cut ? "cut" : "paused", taps ? "tapping" : "waiting"));
        MatchHarness match(GameName::Jungle_1v1);
        match.Begin();
        Device& gone = *match.players[1];
        Device& stayer = *match.players[0];
        const Hands hands = match.HandsOf(gone);
        Lose(match, gone, loss);

        ASSERT_TRUE(match.RunUntil([&] { return hands.Sees("Quitting/Overlay"); }, 20));
        match.Run(1);  // as it comes in
        EXPECT_TRUE(hands.Reads("Network connection to the room lost"));
        EXPECT_TRUE(hands.Reads("ConnectionLost"));
        EXPECT_TRUE(gone.Logged(fmt::format("Lost the relay: ConnectionLost - {}", logged)));
        EXPECT_EQ(gone.app.scenes.ActiveName(), "Jungle_1v1");
        if (taps) hands.Tap("QuitNow");
        if (!taps) match.Run(QuittingUI::kShutdownSeconds - 0.5f);
        match.Run(0.5f);
        EXPECT_EQ(gone.app.scenes.ActiveName(), "Menu");

        ASSERT_TRUE(match.RunUntil([&] { return match.HasResult(); }, 10));
        match.Run(2);
        EXPECT_TRUE(match.HandsOf(stayer).Reads("WELL EARNED!"));
        EXPECT_FALSE(match.HandsOf(stayer).Sees("Quitting/Overlay"));
    }
}

}  // namespace
}  // namespace Quorvane::Testing
