/*
 * Drives the sample wallet app from its login view as a user would: `hands` taps and types, and
 * the checks read the screen, the stores behind it and the page the app opens in the browser.
 * Answers take virtual time, so Shows waits for a text to appear, whereas Sees and Read look at
 * the screen as it is. Tests that need an account call LogIn first, and Look keeps pictures along
 * the way.
 */
#include "engine/ui/controls/text_field.h"
#include "support/wallet_sample_fixture.h"
#include "wallet/stores/application_settings.h"
#include "wallet/stores/session.h"
#include "wallet_sample/popups/alert_popup.h"
#include "wallet_sample/ui/number_format.h"
#include "wallet_sample/ui/ui_manager.h"
#include "wallet_sample/ui/ui_safe_area_fitter.h"

namespace Quorvane::Testing {
namespace {

using namespace Samples::TallowgrinWallet::Scripts;
using testing::ElementsAre;
using testing::HasSubstr;
using UI::Popup::AlertPopup;

class SampleApp : public WalletSampleTest {
protected:
    testing::AssertionResult Shows(std::string_view part) {
        if (RunUntil([&] { return hands.Reads(part); })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "The screen reads:\n" << hands.Read();
    }

    void LogIn() {
        hands.Tap("Log in");
        // The NFT's name appears only once the list has been fetched after the login. A failed
        // ASSERT leaves just this helper, so the calling test goes on.
        ASSERT_TRUE(Shows("Khaur Warlord"));
        Run(1);
    }

    void Look(const std::string& name) {
        Run(0.5f);
        device.SavePicture("wallet_" + name);
    }

    std::string AmountAfterTyping(std::string text) {
        hands.Type("Dialog/Amount", std::move(text));
        // Return ends the edit, and the field is read after that because this is when an amount is
        // clamped or cleared.
        hands.Press(Key::Return);
        return hands.Find("Dialog/Amount")->Get<TextField>()->GetText();
    }

    std::vector<std::string> Contracts() { return ApplicationSettings::TokenSettings()->DistinctContracts(); }
};

TEST_F(SampleApp, TheEditorKeepsSavedRowsAndLocksTheDefaultOne) {
    Look("login");
    hands.Tap("Token settings");
    // Typing into the default row and deleting it have no effect, as the contracts checked below
    // and after saving show.
    hands.Type("Contract/Name", "changed");
    hands.Tap("Contract/Delete");
    for (const char* name : {"play.token", "", "play.token", "doomed"}) {
        hands.Tap("New");
        hands.Send(TextInput{name});
    }
    Look("contracts");
    // The last child is the newest row, "doomed".
    hands.Find("Dialog/Content")->Children().back()->Find("Delete")->Get<Button>()->Click();
    // New rows stay in the editor until Save, so the settings still hold the default contract
    // alone.
    EXPECT_THAT(Contracts(), ElementsAre("eosio.token"));
    hands.Tap("Save");
    ApplicationSettings::Setup();
    // The default row and the three added ones left make four, but three are stored: a blank and a
    // repeated name do not both survive saving.
    EXPECT_EQ(ApplicationSettings::TokenSettings()->contracts.size(), 3);

    hands.Tap("Token settings");
    hands.Find("Dialog/Content")->Children().back()->GetInChildren<TextField>()->SetText("renamed");
    hands.Tap("New");
    hands.Send(TextInput{"unsaved"});
    hands.Tap("Close");
    // Closing without Save drops the new row, yet "renamed" stays, because editing a row that was
    // already saved changes the settings directly.
    EXPECT_THAT(Contracts(), ElementsAre("eosio.token", "play.token", "renamed"));

    LogIn();
    // A contract of which the account holds nothing is still listed, with 0.
    EXPECT_EQ(hands.Read("Balances/List"), "1000 WAX\neosio.token\n250 PLAY\nplay.token\n0 RENAMED\nrenamed");
    Look("profile");
}

TEST_F(SampleApp, TheSessionLastsFromQuittingToLogout) {
    page.player = WalletPage::Player::Rejects;
    hands.Tap("Log in");
    EXPECT_TRUE(Shows("Failed to Authenticate\nPayload Error: User rejected the request"));
    EXPECT_FALSE(hands.Sees("Action"));
    Run(1);
    hands.Tap("Dialog/Close");

    page.player = WalletPage::Player::Approves;
    LogIn();
    // Quitting is what stores the session here. The second device shares the preferences and so
    // stands for the app after a restart.
    app.onQuit.Emit();
    Device& restarted = AddDevice(device.preferences);
    restarted.With(Application::Install);
    Run(1);
    // The account is shown without a login. The fixture serves the sandbox to the first device
    // only, so here the NFTs cannot be fetched.
    EXPECT_THAT(Hands(*this, restarted).Read(), AllOf(HasSubstr("alice.wam"), HasSubstr("Failed to Retrieve NFTs")));

    hands.Tap("Logout");
    hands.Tap("Action");
    EXPECT_TRUE(hands.Reach("Log in"));
    EXPECT_EQ(Session::ReturnStoredAccountJson(), "");
}

TEST_F(SampleApp, AnAmountIsClampedOrCleared) {
    LogIn();
    hands.Tap("Send tokens");
    // The account holds 1000 WAX, so 5000 is cut to that. Input that is not a positive number in
    // range is cleared, and "12 WAX" is not read as 12.
    EXPECT_EQ(AmountAfterTyping("5000"), "1000");
    for (const char* unreadable : {"0", "-1", "nan", "inf", "1e99", "12 WAX"})
        EXPECT_EQ(AmountAfterTyping(unreadable), "");
    hands.Tap("Transfer");
    EXPECT_TRUE(Shows("To account and amount are required."));
    hands.Tap("Dialog/Close");

    // The mark affects typing and display only: "1,5" is normalised to "1.5", the balance reads
    // "998,5 WAX" (1000 - 1.5), and the stored JSON keeps "998.5".
    Service<UI::Tools::NumberFormat>().decimalMark = ',';
    EXPECT_EQ(AmountAfterTyping("1,5"), "1.5");
    hands.Type("To", "sandbox.wam");
    Look("send_tokens");
    hands.Tap("Transfer");
    EXPECT_TRUE(Shows("Token transferred successfully\nTransaction ID: "));
    // The placeholder stands only while the balance is refreshed, so it has to be awaited before
    // the new amount.
    EXPECT_TRUE(Shows("------"));
    EXPECT_TRUE(Shows("998,5 WAX"));
    EXPECT_THAT(Session::ReturnStoredAccountJson(), HasSubstr("998.5"));
    Look("sent");

    hands.Tap("Action");
    EXPECT_THAT(services.Answer({.url = device.browser->opened.at(0)}).body, HasSubstr("1.5 WAX"));
    EXPECT_FALSE(hands.Sees("Dialog"));
}

TEST_F(SampleApp, ASentNftLeavesTheListAndAClosedPopupSaysNothing) {
    LogIn();
    hands.Tap("NFT/Send");
    hands.Tap("Transfer");
    EXPECT_TRUE(Shows("Invalid Account\nAccount cannot be empty"));
    // The first Close dismisses the alert and the second the transfer popup beneath it, which must
    // then end without a message of its own.
    hands.Tap("Dialog/Close");
    hands.Tap("Dialog/Close");
    Run(1);
    EXPECT_FALSE(hands.Sees("Dialog"));

    hands.Tap("NFT/Send");
    hands.Type("To", "sandbox.wam");
    Look("send_nft");
    hands.Tap("Transfer");
    EXPECT_TRUE(Shows("Asset transferred successfully"));
    EXPECT_THAT(hands.Read("NFTs"), AllOf(Not(HasSubstr("Khaur Warlord")), HasSubstr("Oneros Shade")));
}

TEST_F(SampleApp, FailedFetchesEndInAlerts) {
    LogIn();
    // Swapped in after the login, which still needs the real sandbox. The status is 200, so the
    // failure has to be found in the body.
    device.http->server = [](const HttpRequest&) { return HttpResponse::Answer(200, R"({"success":false})"); };
    hands.Tap("NFTs/Refresh");
    EXPECT_TRUE(hands.Sees("Loading"));
    EXPECT_TRUE(Shows("Failed to Retrieve NFTs\nResult is not success"));
    EXPECT_FALSE(hands.Sees("Loading"));
    hands.Tap("Dialog/Close");

    hands.Tap("Balance/Refresh");
    EXPECT_TRUE(Shows("Failed to Refresh Balance"));
    // No new amount arrived, so the placeholder remains in place of the old balance.
    EXPECT_TRUE(Shows("------"));
}

TEST_F(SampleApp, ClosePopupPassesOverOneThatClosedItself) {
    UI::UIManager& manager = *UI::UIManager::Instance();
    const auto lower = manager.ShowPopup<AlertPopup>().AwaitResult();
    hands.Tap("Dialog/Close");
    EXPECT_EQ(lower.Result(), AlertPopup::Result::Close);

    manager.ShowPopup<AlertPopup>();
    // The upper popup closes itself, so ClosePopup must pass over it and close the lower one. If
    // it stopped at the closed one, a dialog would remain.
    manager.ShowPopup<AlertPopup>().Close();
    manager.ClosePopup();
    EXPECT_FALSE(hands.Sees("Dialog"));
    EXPECT_THAT([&] { manager.ShowPopup<UI::Abstraction::AbstractView>(); },
                testing::ThrowsMessage<std::runtime_error>("Popup not found"));
}

TEST_F(SampleApp, TheSafeAreaFitterMovesOnlyWhatANotchReaches) {
    using namespace UI::Tools;
    Service<Screen>() = {.size = {2000, 1000}, .unsafe = {.top = 100}};
    Box& box = BoxOf(CreateObject("Box"));
    // Only the top is unsafe, so fitting the sides changes nothing. At the top, 100 of 1000 would
    // put the edge at 0.9, and the negative margin lets it reach 0.94.
    UISafeAreaFitter::FitInSafeArea(box, FitmentType::Horizontal);
    UISafeAreaFitter::FitInSafeArea(box, FitmentType::Top, -10);
    EXPECT_EQ(Vec4(box.anchorMin, box.anchorMax), Vec4(0, 0, 1, 0.94f));

    Service<Screen>().unsafe.left = 200;
    // Fits all sides afresh: 200 of 2000 gives 0.1 on the left, and the top returns to 0.9 without
    // the earlier margin. MoveInSafeArea then shifts the position and leaves the anchors alone.
    UISafeAreaFitter::FitInSafeArea(box);
    UISafeAreaFitter::MoveInSafeArea(box, FitmentType::Left, 10);
    EXPECT_EQ(Vec4(box.anchorMin, box.anchorMax), Vec4(0.1f, 0, 1, 0.9f));
    EXPECT_EQ(box.position, Vec2(-65, 0));
}

}  // namespace
}  // namespace Quorvane::Testing
