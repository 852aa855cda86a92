/*
 * Walks a developer's device from the login through registration to the pages of the menu, and at
 * each stop asks ControlsUnderDeveloperTools which controls lie under the developer tools. That
 * list must come back empty. The walk is one long path, so a page that fails to close would spoil
 * the stops after it.
 */
#include "support/developer_tools.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using testing::IsEmpty;

class DeveloperTools : public LoginScreenTest {
protected:
    DeveloperTools() : LoginScreenTest({.dev = true}) {}

    void ExpectNothingCovered(std::string_view screen) {
        EXPECT_THAT(ControlsUnderDeveloperTools(*this, device, screen), IsEmpty()) << screen;
    }
};

// The frame rate and the console's buttons stay out of a player's way, on every screen of the menu.
TEST_F(DeveloperTools, CoverNoControlOfTheMenu) {
    hands.Tap("FrameMonitorButton");
    ExpectNothingCovered("login");
    hands.Tap("NewAccount");
    ExpectNothingCovered("registration");
    hands.Tap("HaveAccount");
    server.SignIn(device, "Ada");
    ExpectNothingCovered("home");
    hands.Tap("PlayPanel/Mode");
    ExpectNothingCovered("modes");
    hands.Tap("ModeList/Close");

    // Pairs the control that opens a page with the one that leads back to the home screen, where
    // the next pair starts.
    const std::pair<const char*, const char*> kPages[] = {
        {"Slot0", "RacePicker/Back"},
        {"Private", "PrivateGame/Back"},
        {"OpenShop", "Shop/Back"},
        {"OpenObjectives", "Objectives/Back"},
        {"OpenLeaderboard", "Leaderboard/Back"},
        {"OpenSettings", "Settings/Back"},
        {"OpenDevPanel", "DevPanel/Close"},
    };
    for (const auto& [open, close] : kPages) {
        hands.Tap(open);
        ExpectNothingCovered(open);
        hands.Tap(close);
    }
    // Play opens the public games for a team that fills the mode's slots, so four races are picked
    // first.
    for (int slot = 0; const char* race : {"Altans", "Elgem", "Khaured", "Lopati"}) PickRace(hands, slot++, race);
    hands.Tap("Play");
    ExpectNothingCovered("public games");
}

}  // namespace
}  // namespace Quorvane::Vantrel
