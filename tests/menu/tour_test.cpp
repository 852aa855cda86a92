/*
 * Walks a new account through one long visit: registering, choosing a nickname, filling four
 * slots, dressing a character, and looking into the mode list and the private and public match
 * screens. The steps depend on each other, since a tap needs the screen that the one before it
 * opened, so a step cannot be moved or dropped on its own.
 */
#include "base/text.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;
using MenuTour = LoginScreenTest;

// Also leaves a picture of each screen in three shapes, for people to look at.
TEST_F(MenuTour, EveryScreenOnTheWayToAMatchCanBeReachedAndLeft) {
    SavePictures("login");
    hands.Tap("NewAccount");
    hands.Type("RegisterForm/Email", "ada@example.com");
    hands.Type("RegisterForm/Password", "Secret123!");
    hands.Tap("Register");
    SavePictures("register");
    hands.Tap("Continue");
    server.AwaitHome(device);
    SavePictures("nickname");
    hands.Type("NamePrompt/Nickname", "Ada");
    hands.Tap("NamePrompt/Confirm");
    SavePictures("home_empty");

    hands.Tap("Slot0");
    SavePictures("picker_empty");
    for (const char* race : {"Altans", "Elgem", "Khaured", "Lopati"}) {
        hands.Tap(fmt::format("Races/{}", race));
        Run(0.4f);
        device.SavePicture(fmt::format("menu/picker_{}", ToLower(race)));
    }
    hands.Tap("Races/Oneros");
    SavePictures("picker");
    // Given straight to the profile, before Customise is opened, so that there is a torso to drag.
    for (const char* piece : {"ranger_helmet", "raider_torso", "astral_legs"}) LiveProfile().UnlockItem(piece);
    hands.Tap("Customise");
    hands.DragOnto("raider_torso", "Worn/Torso");
    SavePictures("armour");
    hands.Tap("Armour/Confirm");
    // Slot0 already has Oneros, so these three go into slots 1 to 3.
    for (int slot = 1; const char* race : {"Lopati", "Khaured", "Altans"}) PickRace(hands, slot++, race);
    Run(1);
    SavePictures("home");

    hands.Tap("PlayPanel/Mode");
    SavePictures("modes");
    hands.Tap("ModeList/Frozen_1v1");
    hands.Tap("Private");
    SavePictures("private");
    hands.Tap("Back");
    hands.Tap("Play");
    SavePictures("public_empty");
    hands.Tap("Back");
    // Being able to reach Play shows that the last Back led home and left nothing lying over the
    // button.
    EXPECT_TRUE(hands.Reach("Play"));
}

}  // namespace
}  // namespace Quorvane::Vantrel
