/*
 * Works the wallet sample as a separate process on a desktop of its own, and the same steps in a
 * twin inside this process. Steps on the app's own interface go through the window. The web page
 * is found by the colour of its buttons in a picture of the desktop and worked with keys and
 * clicks, after which the twin's page is given the matching answer. The process's log, read
 * strictly forwards, tells when a step has come to its end.
 */
#include "base/files.h"
#include "engine/platform/screen.h"
#include "support/server_process.h"
#include "support/twinned_window.h"
#include "support/wallet_sample_fixture.h"

namespace Quorvane::Testing {
namespace {

using Player = WalletPage::Player;

constexpr Int2 kSize{1280, 720};
constexpr Bitmap::Pixel kApproveColour{0x80, 0x5A, 0xFF, 255}, kRejectColour{0x3A, 0x3A, 0x58, 255};

// The page's buttons are the only wide patches of their colours in the lower half.
std::optional<Int2> FindPageButton(const Bitmap& picture, Bitmap::Pixel colour) {
    const auto lowerHalf = picture.pixels.begin() + std::ssize(picture.pixels) / 2;
    const auto run = std::search_n(lowerHalf, picture.pixels.end(), 120, colour);
    if (run == picture.pixels.end()) return std::nullopt;
    // The run begins in the top row of the button that is wide enough, so half of its 120 pixels
    // to the right and 20 rows down lies inside. With a width of 1280, index 576500 is column 500
    // of row 450, and the click goes to (560, 470).
    const auto index = static_cast<int>(run - picture.pixels.begin());
    return Int2(index % kSize.x + 60, index / kSize.x + 20);
}

// Plays the real sample app, with the real web view and server, in step with a headless twin.
class RealWalletSample : public WalletSampleTest {
protected:
    RealWalletSample() {
        Service<Screen>().size = kSize;
        // The twin's page has to hold still until the page on the desktop has been worked;
        // TwinAnswers then passes on the same choice.
        page.player = Player::Waits;
    }

    void Require(bool held, std::string_view what) { window.Require(held, what); }
    void See(std::string_view target) { window.See(target); }
    void Tap(std::string_view target) { window.Tap(target); }
    void Fill(std::string_view field, const std::string& text) { window.Fill(field, text); }

    Int2 AwaitPage(Bitmap::Pixel button = kApproveColour) {
        See("Toolbar");
        // Filled by the very check that ends the wait, so a wait that held leaves the button's
        // place here for the return.
        std::optional<Int2> spot;
        Require(desktop.WaitForPicture(
                    [&](const Bitmap& shown) { return (spot = FindPageButton(shown, button)).has_value(); }),
                "the page");
        return *spot;
    }

    void TwinAnswers(Player player) {
        page.player = player;
        // Leaves the twin five seconds to act on the answer. Going back to waiting afterwards
        // keeps the next page from being answered as soon as it opens.
        Run(5);
        page.player = Player::Waits;
    }

    // Types into whichever field the page has chosen.
    void Approve(const std::string& keys, const std::string& pictureName) {
        const Int2 button = AwaitPage();
        desktop.SavePicture("wallet_real_" + pictureName);
        desktop.Type(keys);
        desktop.Click(button);
        TwinAnswers(Player::Approves);
    }

    // Looks only at what the app has logged since the last such wait.
    void AwaitLog(std::string_view part) {
        // A failed search overwrites logRead with npos, so each poll starts again from this copy.
        // On success logRead moves just past the match, which lets the same words be awaited
        // twice, as the balance refresh is below.
        const std::size_t from = logRead;
        const auto logged = [&] { return (logRead = sample.Output().find(part, from)) != std::string::npos; };
        Require(PollUntil(logged, Desktop::kPatienceSeconds), part);
        logRead += part.size();
    }

    void DismissAlert(std::string_view text) {
        AwaitLog(text);
        Tap("Dialog/Close");
    }

    // The kernel lists the children of the main thread, whose task number equals the process
    // number. Only the first number is read, so this counts on the web view's helper being the
    // first child.
    int HelperProcess() const {
        return std::stoi(ReadFile(fmt::format("/proc/{0}/task/{0}/children", sample.Id())).value());
    }

    std::size_t logRead = 0;
    // The order of these members matters: the sample's command line needs the server's address and
    // the desktop's size, and the window needs both the desktop and the sample. They go in
    // reverse, so the server and desktop outlast the process.
    Desktop desktop{kSize};
    ServerProcess server;
    Process sample{{"vantrel-wallet-sample", "--verbose", "--sandbox-url=" + server.Url(), "--wallet-port=0",
                    desktop.SizeOption()},
                   desktop.Environment()};
    TwinnedWindow window{*this, device, desktop, [this] { return sample.Output(); }, "wallet_real"};
};

TEST_F(RealWalletSample, LogsInListsRefreshesAndTransfers) {
    Tap("Log in");
    AwaitPage();
    Tap("Toolbar/Close");
    DismissAlert("Failed to Authenticate: WebView message not handled");

    Tap("Log in");
    AwaitPage();
    // SIGKILL leaves the helper no chance to report anything, so the app has to notice the loss by
    // itself.
    kill(HelperProcess(), SIGKILL);
    TwinAnswers(Player::SeesItCrash);
    DismissAlert("Failed to Authenticate: WebView error: Code: -1");

    Tap("Log in");
    Approve("Alice\topen sesame", "login");
    See("Profile");
    desktop.SavePicture("wallet_real_profile");

    Tap("Balance/Refresh");
    TwinAnswers(Player::Approves);
    AwaitLog("result?action=refreshBalance");
    See("Profile");

    Tap("Send tokens");
    Fill("To", "sandbox.wam");
    Fill("Dialog/Amount", "12.5");
    // The & and = would start a second toAccount parameter if the memo went into an address
    // without being escaped.
    Fill("Memo", "Thanks! &toAccount=thief.wam");
    Tap("Transfer");
    Approve("open sesame", "payment");
    DismissAlert("Token transferred successfully");
    EXPECT_TRUE(hands.Reads("987.5 WAX"));
    // As a person would, let the balance settle first: a transfer started meanwhile would cut its silent refresh off.
    AwaitLog("result?action=refreshBalance");
    See("Profile");

    Tap("NFT/Send");
    Fill("To", "sandbox.wam");
    Tap("Transfer");
    // Waiting for the other button's colour gives the spot to click for a refusal.
    desktop.Click(AwaitPage(kRejectColour));
    TwinAnswers(Player::Rejects);
    DismissAlert("Error: Payload Error: User rejected the request");

    Tap("NFT/Send");
    Fill("To", "sandbox.wam");
    Tap("Transfer");
    Approve("open sesame", "nft");
    DismissAlert("Asset transferred successfully");
    Tap("NFTs/Refresh");
    AwaitLog("asset_id");
    EXPECT_FALSE(hands.Reads("Khaur Warlord"));
    See("Profile");

    sample.Signal(SIGTERM);
    EXPECT_EQ(sample.Wait(Desktop::kPatienceSeconds), 0) << sample.Output();
}

}  // namespace
}  // namespace Quorvane::Testing
