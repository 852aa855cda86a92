/*
 * Buys, refuses and opens things in the menu's shop by tapping tiles and dialog buttons, and
 * compares the live profile's credits and items with what the purchase should have done. The
 * fixture wraps the usual sequence: set the credits, open the shop, tap a tile in the grid, then
 * confirm or read the refusal. Two tests at the end need no menu and call the crate draw and the
 * price formatter directly.
 */
#include "catalog/levels/objective_data.h"
#include "menu/home/menu_panel.h"
#include "menu/shop/crate_draw.h"
#include "menu/shop/shop_manager.h"
#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective.h"
#include "support/menu_test.h"

namespace Quorvane::Vantrel {
namespace {

using testing::HasSubstr;

class Shop : public Testing::MenuTest {
protected:
    void OpenWith(float credits) {
        LiveProfile().Credits = credits;
        hands.Tap("OpenShop");
    }

    void Buy(const std::string& id) {
        hands.Tap("Grid/" + id);
        hands.Tap("Transaction/Confirm");
    }

    // Reads the text before tapping Return, since the tap is there to dismiss the dialog and leave
    // the grid free for the next tile. A dialog that still offers Confirm counts as a failure
    // here.
    std::string RefusalOf(const std::string& id) {
        hands.Tap("Grid/" + id);
        Run(0.4f);
        EXPECT_FALSE(hands.Sees("Transaction/Confirm"));
        const std::string reason = hands.Read("Transaction/Text");
        hands.Tap("Transaction/Return");
        return reason;
    }

    std::size_t TileCount() { return hands.Find("Grid")->GetAllInChildren<ShopItemsButton>().size(); }

    // Bound once, after the base fixture's constructor has run. The test that loads the menu again
    // does not use it.
    ShopManager& shop = *ShopManager::Instance();
};

TEST_F(Shop, ListsEachItemOnceUnderItsTabs) {
    OpenWith(900);
    SavePictures("shop");
    // Going back and opening the shop a second time would show tiles left over from the first
    // filling, as the count below would then exceed the number of items.
    hands.Tap("Shop/Back");
    hands.Tap("OpenShop");
    Run(0.3f);
    EXPECT_EQ(TileCount(), shop.GetAllItems().size());
    EXPECT_EQ(hands.Find("Tabs")->Children().size(), 6u);
    EXPECT_THAT(hands.Read("Grid/banner_recruit"), HasSubstr("FREE"));

    hands.Tap("Tabs/Crates");
    EXPECT_EQ(TileCount(), 2u);
    EXPECT_THAT(hands.Read("Shop/Category"), HasSubstr("CRATES"));
    EXPECT_EQ(shop.GetItemByID("credits_pouch").category, "Credits Pack");
    EXPECT_EQ(shop.GetItemByID("raider_helmet").category, "None");
}

TEST_F(Shop, RefusesWhatCannotBePaidAndGivesWhatIsFree) {
    // One credit short: the avatar costs 100, as the next test shows.
    OpenWith(99);
    EXPECT_THAT(RefusalOf("avatar_elgem"), HasSubstr("Insufficient credits"));
    hands.Tap("Grid/HealthPotion");
    hands.Tap("Transaction/Cancel");

    hands.Tap("Grid/banner_recruit");
    SavePictures("shop_confirm");
    EXPECT_TRUE(hands.Reads("Claim Recruit for Free."));
    hands.Tap("Transaction/Confirm");
    EXPECT_EQ(LiveProfile().Credits, 99);
    EXPECT_THAT(LiveProfile().unlockedItemIDs, testing::ElementsAre("banner_recruit"));
    EXPECT_EQ(LiveProfile().GetEquippedBanner(), "banner_recruit");
}

TEST_F(Shop, AnAvatarIsWornAtOnceKeptInTheAccountAndTakenOffInThePicker) {
    hands.Tap("Player/Avatar");
    LiveProfile().Credits = 100;
    // Picking an avatar that is not owned leads to the shop, so the next tap finds its tile
    // without OpenShop.
    hands.Tap("AvatarPicker/avatar_elgem");
    hands.Tap("Grid/avatar_elgem");
    Run(0.4f);
    EXPECT_TRUE(hands.Reads("Buy Elgem for 100 credits?"));
    hands.Tap("Transaction/Confirm");
    EXPECT_EQ(LiveProfile().Credits, 0);
    hands.Tap("Grid/avatar_elgem");
    EXPECT_FALSE(hands.Sees("Transaction"));
    EXPECT_THAT(hands.Read("Grid/avatar_elgem"), HasSubstr("UNEQUIP!"));
    SavePictures("shop_owned");

    hands.Tap("Shop/Back");
    // The purchase must reach the account before the local list is emptied. After that, the avatar
    // can be unlocked again through the download alone.
    server.accounts.Settle();
    LiveProfile().unlockedItemIDs.clear();
    PlayfabManager::Instance()->DownloadJsonFileFromPlayfab();
    server.accounts.Settle();
    EXPECT_TRUE(LiveProfile().IsItemUnlocked("avatar_elgem"));
    EXPECT_THAT(MenuPanel::instance()->profilePic->picture, HasSubstr("elgem"));

    hands.Tap("Player/Avatar");
    SavePictures("avatar_picker");
    EXPECT_EQ(hands.Find("Avatars")->Children().size(), shop.allIShopItems.avatars.size());
    // Picking the avatar that is already worn takes it off.
    hands.Tap("AvatarPicker/avatar_elgem");
    EXPECT_EQ(MenuPanel::instance()->profilePic->picture, MenuPanel::DefaultPic);
}

TEST_F(Shop, BoostersStackUnlessTheyAreTimed) {
    OpenWith(1000);
    for (const char* id : {"Shield", "Shield", "XPBoost"}) Buy(id);
    // Two shields at 75 and one boost at 300 make 450, and 1000 - 450 = 550.
    EXPECT_EQ(LiveProfile().Credits, 550);
    EXPECT_TRUE(Objective::CheckIfCompleted(ObjectiveIds::kPurchase3Item));
    hands.Tap("Tabs/Boosters");
    SavePictures("shop_boosters");
    EXPECT_THAT(hands.Read("Grid/Shield/Stock"), HasSubstr("2"));
    // The boost lasts two hours and has just begun. The last digit of the seconds is left out
    // because it depends on how long the taps took.
    EXPECT_THAT(hands.Read("Grid/XPBoost/Timer"), HasSubstr(" 01h 59m 5"));
    EXPECT_THAT(RefusalOf("XPBoost"), HasSubstr("Item already active."));

    // Moves the purchase two hours back instead of running the clock that long, so the boost has
    // run out and can be bought again for 300.
    MenuPanel::instance()->xpBoosterPurchaseTime = Now().PlusSeconds(-2 * 3600);
    Run(0.1f);
    EXPECT_FALSE(hands.Sees("Grid/XPBoost/Timer"));
    Buy("XPBoost");
    EXPECT_EQ(LiveProfile().Credits, 250);
}

TEST_F(Shop, DoubleTapsBuyOnce) {
    OpenWith(1000);
    hands.Tap("Grid/Shield");
    EXPECT_FALSE(hands.Reach("Transaction/Confirm")) << "the second half of a double tap would buy";
    Run(0.5f);
    const Vec2 confirm = *hands.Reach("Transaction/Confirm");
    // Two fingers land on the same spot twice, 0.1 seconds apart: four presses in all, of which
    // one may buy. One shield takes 1000 to 925.
    for (int tap = 0; tap < 2; ++tap) {
        for (int finger : {0, 1}) hands.FingerDown(confirm, finger);
        for (int finger : {0, 1}) hands.FingerUp(confirm, finger);
        Run(0.1f);
    }
    EXPECT_EQ(LiveProfile().GetItemCount("Shield"), 1);
    EXPECT_EQ(LiveProfile().Credits, 925);
}

TEST_F(Shop, ACrateOpensForTwoSecondsAndThenShowsWhatItGave) {
    OpenWith(1900);
    for (const std::string id : {"mystic_crate", "premium_crate"}) {
        const auto owned = LiveProfile().unlockedItemIDs;
        float credits = LiveProfile().Credits - shop.GetItemByID(id).item->costAmount;
        Buy(id);
        Run(1.5f);
        device.SavePicture("menu/" + id);
        // At 1.5 seconds the crate is still opening, and a tap must not close it. The further 0.6
        // seconds below pass the two-second mark, after which the same tap does.
        hands.Tap("CratePopup/Stage");
        ASSERT_TRUE(hands.Sees("CratePopup"));
        EXPECT_FALSE(hands.Sees("CloseText"));

        Run(0.6f);
        SavePictures("crate_reveal");
        auto expected = owned;
        ASSERT_EQ(hands.Find("CratePopup/Items")->Children().size(), 3u);
        for (const Object* tile : hands.Find("CratePopup/Items")->Children()) {
            const auto* pack = ItemCatalog::Get().Find(tile->name)->As<CreditsPackItem>();
            // A credits pack adds to the balance, while anything else is expected in the unlocked
            // list in the order of the tiles. The cast to void gives both branches the same type,
            // as push_back returns nothing.
            pack ? void(credits += pack->rewardAmount) : expected.push_back(tile->name);
        }
        EXPECT_EQ(LiveProfile().unlockedItemIDs, expected);
        EXPECT_EQ(LiveProfile().Credits, credits);
        hands.Tap("CratePopup/Stage");
        EXPECT_FALSE(hands.Sees("CratePopup"));
    }
}

TEST_F(Shop, ACrateWithNothingToDrawCostsNothing) {
    const auto& crate = *shop.GetItemByID("premium_crate").item->As<CrateItem>();
    for (const ItemBase* item : crate.itemPool) LiveProfile().UnlockItem(item->itemID);
    EXPECT_EQ(DrawablePool(crate, shop.rarityMap, LiveProfile()).size(), 3u) << "two boosters and the credits";

    // With both chances at -1 the three entries that were left can no longer be drawn, so the pool
    // is empty although the player does not own everything in it.
    shop.rarityMap.Abundant_DropChance = shop.rarityMap.Common_DropChance = -1;
    OpenWith(500);
    EXPECT_THAT(RefusalOf("premium_crate"), HasSubstr("already own everything"));
    // Goes past the dialog, to show that the purchase itself also takes no credits when there is
    // nothing to give.
    shop.BuyItem(crate);
    EXPECT_EQ(LiveProfile().Credits, 500);
}

TEST_F(Shop, StillSellsAfterTheMenuIsLoadedAgain) {
    device.app.scenes.Load("Menu");
    Run(0.1f);
    server.AwaitHome(device);
    OpenWith(300);
    Buy("XPBoost");
    EXPECT_TRUE(MenuPanel::instance()->isXPBoostActive);
    hands.Tap("Shop/Back");
    Run(0.3f);
    EXPECT_THAT(hands.Read("Home/Credits"), testing::StartsWith("0"));
}

using CrateDraw = Testing::DeviceTest;

TEST_F(CrateDraw, KeepsPicksByTheChanceOfTheirRarity) {
    const ItemCatalog& catalog = ItemCatalog::Get();
    const ItemBase* rare = catalog.Find("banner_skyline");
    const RarityMapping chances{.Common_DropChance = 59, .Rare_DropChance = 19};
    const auto drawn = DrawFromPool({catalog.Find("banner_canopy"), rare}, chances, 4000);
    // The expected 1000 counts a chance as one more than its number: 20 / (60 + 20) is a quarter
    // of 4000. By that count -1 means no chance. The spread of such a draw is about 27, so a
    // margin of 100 rarely fails by luck.
    EXPECT_NEAR(std::ranges::count(drawn, rare), 1000, 100);
}

TEST(ShopPrices, HaveNoNeedlessDigits) {
    // A free item gets no text, a fraction loses its leading zero, whole numbers keep their zeros,
    // and a tiny price is written out without an exponent.
    const std::pair<float, const char*> cases[] = {
        {0, ""}, {0.5f, ".5"}, {100, "100"}, {12.3f, "12.3"}, {1e-5f, ".00001"}};
    for (const auto& [cost, text] : cases) EXPECT_EQ(ShopItemsButton::FormatPrice(cost), text);
}

}  // namespace
}  // namespace Quorvane::Vantrel
