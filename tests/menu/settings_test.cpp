/*
 * Taps through the settings screen and the developer panel as a player would, then looks for the
 * effect in the mixer or the live profile. The settings test goes on to a second device to show
 * that a volume outlives a restart. The panel test needs a fixture that starts the menu in
 * developer mode, because the plain menu must not show the button that opens the panel.
 */
#include "catalog/items/item_catalog.h"
#include "engine/audio/mixer.h"
#include "engine/ui/controls/slider.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using Settings = Testing::MenuTest;

TEST_F(Settings, AVolumeIsHeardAtOnceAndAgainBeforeTheNextLogin) {
    EXPECT_FALSE(hands.Sees("OpenDevPanel"));
    hands.Tap("OpenSettings");
    hands.Find("Settings/Music")->Get<Slider>()->SetValue(0.5f);
    SavePictures("settings");
    EXPECT_EQ(Service<Mixer>().GetFloat("Music_Volume"), -30);

    // The second device is handed the first one's preferences, so the -30 has to come from there.
    // SFX was not moved and reads 20.
    Testing::Device& restarted = AddDevice(device.preferences);
    server.Launch(restarted);
    restarted.With([] {
        EXPECT_EQ(Service<Mixer>().GetFloat("Music_Volume"), -30);
        EXPECT_EQ(Service<Mixer>().GetFloat("SFX_Volume"), 20);
    });
}

class DeveloperPanel : public Testing::MenuTest {
protected:
    DeveloperPanel() : MenuTest({.dev = true}) {}

    void Use(const std::string& action) {
        hands.Tap("OpenDevPanel");
        hands.Tap("DevPanel/" + action);
    }
};

TEST_F(DeveloperPanel, GrantsClearsAndReloads) {
    SavePictures("home_developer");
    hands.Tap("OpenDevPanel");
    SavePictures("developer_panel");
    EXPECT_FALSE(hands.Sees("Log WAX balance"));
    hands.Tap("Level up");
    Run(0.5f);
    hands.Tap("CloseRewards");
    EXPECT_TRUE(hands.Reads("Lvl. 2"));
    EXPECT_EQ(LiveProfile().XP, 0);

    Use("Unlock weapons");
    Use("Unlock armour");
    for (const char* id : {"grenade", "ranged_axe"}) EXPECT_EQ(LiveProfile().GetItemCount(id), 1);
    for (const ItemBase* piece : ItemCatalog::Get().armour) EXPECT_EQ(LiveProfile().GetItemCount(piece->itemID), 1);

    Use("Clear saved data");
    EXPECT_TRUE(hands.Reads("Lvl. 1"));
    EXPECT_TRUE(LiveProfile().unlockedItemIDs.empty());

    Use("Reload scene");
    server.AwaitHome(device);
    EXPECT_FALSE(hands.Sees("DevPanel"));
}

}  // namespace
}  // namespace Quorvane::Vantrel
