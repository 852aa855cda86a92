/*
 * Links a cloud wallet to a player's profile and buys shop items with it, including the ways in
 * which either can fail. The menu is driven by taps, while the wallet page answers as the chosen
 * kind of player and lists in its routes what it was asked. Results are read from three places:
 * the dialog text, the profile, and the ledger in the server's database. Network delays and
 * missing answers are set on the device's HTTP object, so their place between the taps matters.
 */
#include "base/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "menu/shop/cloud_wallet_control.h"
#include "menu/shop/shop_manager.h"
#include "profile/account/playfab_manager.h"
#include "services/wallet/ledger.h"
#include "support/menu_test.h"
#include "wallet/stores/session.h"

namespace Quorvane::Vantrel {
namespace {

using Samples::TallowgrinWallet::Scripts::Session;
using testing::HasSubstr;
using Player = Testing::WalletPage::Player;

// A sandbox wallet holds an NFT of every rarity but Mythical.
class WalletInTheMenu : public Testing::MenuTest {
protected:
    // Leaves the settings open.
    void Link() {
        hands.Tap("OpenSettings");
        hands.Tap("LinkWallet");
        Run(5);
    }

    // Clears the routes at the end, so that what a test finds there comes from its purchases and
    // not from linking.
    void LinkAndOpenShop() {
        Link();
        hands.Tap("Settings/Back");
        hands.Tap("OpenShop");
        Run(1);
        page.routes.clear();
    }

    // LogOut is on the settings screen, which must be open, as Link leaves it.
    void SwitchTo(const std::string& player) {
        hands.Tap("LogOut");
        server.SignIn(device, player);
    }

    // Runs for 2 seconds before reading, because a refusal may have to wait for the wallet page or
    // the server.
    std::string RefusalOf(const std::string& id) {
        hands.Tap("Grid/" + id);
        Run(2);
        const std::string reason = hands.Read("Transaction/Text");
        hands.Tap("Transaction/Return");
        return reason;
    }

    // Asks the server's own ledger, so a balance that the client merely shows cannot pass for a
    // payment.
    double WaxOf(std::string_view account) {
        return Ledger(server.accounts.host.context.database).Balance(account, "eosio.token");
    }

    Testing::WalletPage& page = *device.walletPage;
};

TEST_F(WalletInTheMenu, ALinkIsKeptAndBelongsToOneAccount) {
    Link();
    SavePictures("settings_linked");
    EXPECT_FALSE(hands.Sees("LinkWallet"));
    // Loads the profile from its slot again, so the check is on what was saved and not on what
    // Link left in memory.
    SaveManager::instance()->LoadFromSlot(0, true);
    EXPECT_EQ(LiveProfile().cloudWalletAccountID, page.account);

    // Bob meets the same wallet page and thus the same wallet account, which is Ada's by now. His
    // attempt must leave no ID in his profile and no open session.
    SwitchTo("Bob");
    Link();
    EXPECT_TRUE(device.Logged("Cloudwallet already linked to another account."));
    EXPECT_EQ(LiveProfile().cloudWalletAccountID, "");
    EXPECT_FALSE(Session::HasUserAccount());
    EXPECT_FALSE(hands.Sees("Settings"));

    hands.Tap("OpenSettings");
    hands.Tap("LogOut");
    ASSERT_TRUE(server.accounts.LogIn(device, "Ada"));
    server.AwaitHome(device);
    EXPECT_EQ(LiveProfile().cloudWalletAccountID, page.account) << "it was saved to the account";
    // Linking again with the wallet that the profile already names counts as a match, not as
    // taken.
    Link();
    EXPECT_TRUE(device.Logged("Cloudwallet Link Matched"));
}

TEST_F(WalletInTheMenu, ALinkThatIsCancelledOrUnansweredChangesNothing) {
    page.player = Player::ClosesThePage;
    Link();
    page.player = Player::Approves;
    hands.Tap("LinkWallet");
    // Fails just the title data request, after the wallet page has been told to approve, so this
    // attempt breaks off at the server and not at the player.
    device.http->server = [&](const HttpRequest& request) {
        return Contains(request.url, "GetTitleData") ? HttpResponse::NoAnswer("down") : server.accounts.Answer(request);
    };
    Run(5);
    EXPECT_TRUE(hands.Reads("could not be linked"));
    EXPECT_EQ(LiveProfile().cloudWalletAccountID, "");
    EXPECT_TRUE(hands.Reach("LinkWallet"));
}

TEST_F(WalletInTheMenu, WaxItemsAreLockedWithoutALinkOrAnNftOfTheirRarity) {
    hands.Tap("OpenShop");
    EXPECT_TRUE(hands.Sees("banner_laurel/Locked"));
    EXPECT_THAT(RefusalOf("banner_laurel"), HasSubstr("Link your CloudWallet account"));
    hands.Tap("Shop/Back");

    LinkAndOpenShop();
    EXPECT_FALSE(hands.Sees("banner_laurel/Locked"));
    EXPECT_TRUE(hands.Sees("banner_eclipse/Locked"));
    hands.Tap("Grid/banner_eclipse");
    SavePictures("shop_refusal");
    EXPECT_TRUE(hands.Reads("You need to have a Mythical NFT to purchase this item."));
    // The refusal comes from the shop itself: the wallet page is not asked to do anything.
    EXPECT_TRUE(page.routes.empty());
}

TEST_F(WalletInTheMenu, APurchasePaysThePayeeOnceHoweverOftenItIsTapped) {
    LinkAndOpenShop();
    const double own = WaxOf(page.account), payee = WaxOf(Ledger::kHouseAccount);
    hands.Tap("Tabs/Credit Packs");
    Run(1);
    SavePictures("shop_packs");
    // Half a second of delay keeps the first purchase under way while the other two taps arrive.
    device.http->delaySeconds = 0.5f;
    for (const char* id : {"credits_pouch", "credits_pouch", "credits_chest"}) hands.Tap(id);
    Run(10);
    // The second pouch and the chest are ignored while the first pouch is pending, so there is one
    // request and 500 credits.
    EXPECT_EQ(page.routes.size(), 1u);
    EXPECT_THAT(hands.Read("Shop/Credits"), HasSubstr("500"));

    hands.Tap("banner_laurel");
    Run(10);
    SaveManager::instance()->LoadFromSlot(0, true);
    EXPECT_EQ(LiveProfile().Credits, 500);
    EXPECT_EQ(LiveProfile().GetItemCount("banner_laurel"), 1);
    // The 45 WAX are the pouch and the banner together, and what leaves the player's account
    // arrives in full at the payee's.
    EXPECT_EQ(WaxOf(page.account), own - 45);
    EXPECT_EQ(WaxOf(Ledger::kHouseAccount), payee + 45);
}

TEST_F(WalletInTheMenu, AFailedPurchaseSaysSoAndGrantsNothing) {
    LinkAndOpenShop();
    for (const Player player : {Player::Rejects, Player::ClosesThePage, Player::SeesItCrash}) {
        page.player = player;
        EXPECT_THAT(RefusalOf("banner_laurel"), HasSubstr("WAX Transaction Failed"));
    }
    // From here on the player would approve, so the refusals below cannot come from the page.
    page.player = Player::Approves;
    page.routes.clear();

    std::string& payee = CloudWalletControl::Instance()->ClientCloudWalletAddress;
    const std::string house = std::exchange(payee, "");
    EXPECT_THAT(RefusalOf("banner_laurel"), HasSubstr("WAX Transaction Failed"));
    // The payee is put back before the balance is cleared, so that each refusal has a single
    // cause.
    payee = house;
    Session::UserAccount()->balance.clear();
    EXPECT_THAT(RefusalOf("banner_laurel"), HasSubstr("WAX Transaction Failed"));

    EXPECT_TRUE(page.routes.empty()) << "no transfer is asked for without a payee or a balance";
    EXPECT_FALSE(LiveProfile().IsItemUnlocked("banner_laurel"));
}

TEST_F(WalletInTheMenu, OnlyTheNewestShowingFillsTheGridAndAFailedOneSaysWhy) {
    LinkAndOpenShop();
    device.http->delaySeconds = 1;
    hands.Tap("Tabs/Banners");
    EXPECT_TRUE(hands.Sees("WalletWait"));
    // Banners is still waiting for its answer when Crates is tapped. Its late result must not add
    // to the grid, which ends up with the two crates.
    hands.Tap("Tabs/Crates");
    Run(4);
    EXPECT_EQ(hands.Find("Grid")->Children().size(), 2u);

    device.http->server = nullptr;
    hands.Tap("Tabs/Credit Packs");
    Run(2);
    EXPECT_FALSE(hands.Sees("WalletWait"));
    EXPECT_TRUE(hands.Reads("could not be checked"));
}

// As on a second phone, where the downloaded save names a wallet that nobody has logged in to there.
TEST_F(WalletInTheMenu, AWalletThatCannotBeAskedLocksItsItemsAndHidesNoOthers) {
    Link();
    hands.Tap("Settings/Back");
    // Drops the wallet session while the profile keeps the account ID, so the shop knows of a
    // wallet it cannot ask.
    Session::Delete();
    hands.Tap("OpenShop");
    Run(2);
    EXPECT_EQ(hands.Find("Grid")->Children().size(), ShopManager::Instance()->GetAllItems().size());
    EXPECT_THAT(hands.Read("Grid/banner_laurel"), HasSubstr("Legendary NFT"));
    EXPECT_TRUE(hands.Reads("could not be checked"));
    ShopManager::Instance()->ShopItemParent->GetInParent<ScrollView>()->ScrollTo(kFill);
    SavePictures("shop_wallet_unchecked");
}

}  // namespace
}  // namespace Quorvane::Vantrel
