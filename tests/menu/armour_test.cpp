/*
 * Drags pieces of armour between the list and the worn places of the customise page, then checks
 * what the picker holds and what the page shows. The fixture opens that page for an Elgem in
 * Slot0, so both tests start there. The moves go through simulated hands, while the results are
 * read from the item IDs of CharacterSelectonPanel, from the list and from the outlines.
 */
#include "menu/team/character_selecton_panel.h"
#include "menu/team/customisation_slot.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Testing;

class Armour : public MenuTest {
protected:
    Armour() {
        for (const char* piece : {"ranger_helmet", "raider_torso", "bulwark_torso"}) LiveProfile().UnlockItem(piece);
        hands.Tap("Slot0");
        hands.Tap("Races/Elgem");
        hands.Tap("Customise");
    }

    static const CharacterSelectonPanel& Picker() { return *CharacterSelectonPanel::instance(); }

    // An empty place shows a faint piece of its kind.
    bool ShowsOutline(std::string_view place) const {
        return hands.Find(fmt::format("Worn/{}/Outline", place))->Get<Image>()->IsEnabled();
    }
};

TEST_F(Armour, APieceGoesOnlyOnItsOwnPlaceAndSwapsWithTheOneThere) {
    hands.DragOnto("ranger_helmet", "Worn/Torso");
    // An empty place holds the ID "default", so this shows that the refused helmet left nothing
    // behind.
    EXPECT_EQ(Picker().torsoItemID, "default");
    EXPECT_TRUE(hands.Sees("Pieces/ranger_helmet"));

    hands.DragOnto("raider_torso", "Worn/Torso");
    hands.DragOnto("bulwark_torso", "Worn/Torso");
    EXPECT_EQ(Picker().torsoItemID, "bulwark_torso");
    EXPECT_TRUE(hands.Sees("Pieces/raider_torso"));
    EXPECT_FALSE(hands.Sees("Pieces/bulwark_torso"));

    // Not among the pieces that the fixture unlocked, so the drag below must leave the bulwark
    // piece worn.
    EXPECT_FALSE(hands.Find("Pieces/astral_torso")->Get<CustomisationSlot>()->isUnlocked);
    hands.DragOnto("astral_torso", "Worn/Torso");
    EXPECT_EQ(Picker().torsoItemID, "bulwark_torso");
}

TEST_F(Armour, AnEquippedPieceComesOffOnlyOnTheList) {
    EXPECT_TRUE(ShowsOutline("Helmet"));
    hands.DragOnto("ranger_helmet", "Worn/Helmet");
    EXPECT_EQ(Picker().headItemID, "ranger_helmet");
    EXPECT_FALSE(ShowsOutline("Helmet"));
    // A drop on a place of another kind must neither move the helmet nor take it off.
    hands.DragOnto("Worn/Helmet", "Worn/Torso");
    EXPECT_EQ(Picker().headItemID, "ranger_helmet");

    hands.DragOnto("Worn/Helmet", "Wardrobe/Pieces");
    EXPECT_EQ(Picker().headItemID, "default");
    EXPECT_TRUE(ShowsOutline("Helmet"));
    EXPECT_TRUE(hands.Sees("Pieces/ranger_helmet"));
}

}  // namespace
}  // namespace Quorvane::Vantrel
