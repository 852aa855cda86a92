/*
 * Runs whole wallet operations: each starts a local server, shows or hides a web view frame, and
 * ends its task on the first message, load error or closing. The scripted page stays on `Waits` by
 * default, so a test either fires the view's signals itself or picks another player first. Outcome
 * steps the app until the task ends and turns success or failure into text that can be compared.
 */
#include "engine/platform/helper_web_views.h"
#include "support/device_test.h"
#include "support/process.h"
#include "wallet/wax/tallowgrin_runtime.h"
#include "wallet/wax/web_view_frame.h"

namespace Quorvane::Testing {
namespace {

using namespace Wax;
using Player = WalletPage::Player;
using testing::ElementsAre;

class WalletFacade : public DeviceTest {
protected:
    WalletFacade() { page.player = Player::Waits; }

    std::vector<WebViewFrame*> Frames() { return app.scenes.FindComponents<WebViewFrame>(); }

    // "done", or the failure's message.
    std::string Outcome(auto task) try {
        // An operation that never ends yields "still open", which fails the comparison with a
        // readable text.
        if (!PollUntil([&] { return Step(), task.IsDone(); })) return "still open";
        task.Result();
        return "done";
    } catch (const std::exception& failure) {
        return failure.what();
    }

    WalletPage& page = *device.walletPage;
    Tallowgrin wallet{0};
};

// Commas join the entries of a list, so one inside an entry becomes "%2C" and "a,b" stays a single
// contract. The escaped '&' and '=' in the memo keep it from adding a second `toAccount`. Routes
// are recorded on loading, so no time needs to pass.
TEST_F(WalletFacade, RoutesCarryEachValueEncoded) {
    wallet.Authenticate();
    wallet.Authenticate({"eosio.token", "a,b"});
    wallet.RefreshBalance("eosio.token", "a.wam");
    wallet.TransferNFT("b.wam", {"1", "2"}, "");
    wallet.TransferToken("b.wam", 1.5f, "eosio.token", "WAX", "hi &toAccount=thief");
    EXPECT_THAT(
        page.routes,
        ElementsAre("#authenticate?tokenContracts=eosio.token", "#authenticate?tokenContracts=eosio.token,a%2Cb",
                    "#refreshBalance?tokenContract=eosio.token&userAccount=a.wam",
                    "#transferNFT?toAccount=b.wam&assetIds=1,2&memoContent=",
                    "#transferToken?toAccount=b.wam&amount=1.5&tokenContract=eosio.token&symbol=WAX"
                    "&memoContent=hi%20%26toAccount%3Dthief"));
}

TEST_F(WalletFacade, OnlyTheFirstOutcomeCountsAndTheViewSlidesAway) {
    const auto transfer = wallet.TransferNFT("b.wam", {"1"}, "");
    WebViewFrame& frame = *Frames().at(0);
    EXPECT_TRUE(frame.IsShown() && wallet.localServer->IsRunning());
    Run(1);
    frame.View().onMessage.Emit(WalletPage::Message(R"({"data":{"transactionId":"t1"}})"));
    // The view and its frame still exist while they slide away, so late signals can arrive and
    // must not replace the result.
    frame.View().onLoadError.Emit(1, "late");
    frame.RequestClose();

    // After 0.3 seconds the task is done and the server has stopped, but the frame is still
    // sliding. After 0.5 seconds in all it is gone.
    Run(0.3f);
    EXPECT_EQ(transfer.Result().transactionId, "t1");
    EXPECT_FALSE(wallet.localServer->IsRunning());
    EXPECT_EQ(Frames().size(), 1);
    Run(0.2f);
    EXPECT_EQ(Frames().size(), 0);
}

TEST_F(WalletFacade, ASilentViewIsNeverShownAndGoesAtOnce) {
    const auto refresh = wallet.RefreshBalance("eosio.token", "a.wam");
    EXPECT_FALSE(Frames().at(0)->IsShown());
    Frames().at(0)->View().onLoadError.Emit(404, "Not Found");
    // Checked without a step, since a view that was never shown has nothing to slide out and goes
    // within the signal itself.
    EXPECT_EQ(Frames().size(), 0);
    EXPECT_EQ(Outcome(refresh), "WebView error: Code: 404, Message:Not Found");
}

TEST_F(WalletFacade, ARejectionOrAClosedPageFailsTheOperation) {
    page.player = Player::Rejects;
    EXPECT_EQ(Outcome(wallet.Authenticate()), "Payload Error: User rejected the request");

    page.player = Player::ClosesThePage;
    const auto login = wallet.Authenticate();
    EXPECT_EQ(Outcome(login), "WebView message not handled");
    // Outcome compares only the text. A finished task throws again on each Result(), so the
    // exception's type can be checked afterwards.
    EXPECT_THROW(login.Result(), Exceptions::UnhandledWebViewMessageException);
}

TEST_F(WalletFacade, AnOperationStopsOnlyItsOwnServer) {
    const auto first = wallet.Authenticate();
    // `localServer` now belongs to the second operation, so ending the first must not stop it.
    wallet.Authenticate();
    Frames().at(0)->GetObject().Destroy();
    EXPECT_EQ(Outcome(first), "WebView message not handled");
    EXPECT_TRUE(wallet.localServer->IsRunning());
}

TEST_F(WalletFacade, ATakenPortLoadsNothingAndTheNextOperationWorks) {
    const auto port = static_cast<std::uint32_t>(FreePort());
    Server::LocalServer squatter(app.mainThread, Server::LocalServer::kLoopbackHost, port);
    // Holds the port, so the server of `fixed` cannot start. That is reported as load error -2
    // before any page is loaded, hence no routes.
    squatter.Start();
    Tallowgrin fixed(port);
    EXPECT_THAT(Outcome(fixed.Authenticate()), testing::StartsWith("WebView error: Code: -2, Message:"));
    EXPECT_THAT(page.routes, testing::IsEmpty());

    squatter.Stop();
    fixed.Authenticate();
    EXPECT_EQ(page.routes.size(), 1);
}

TEST_F(WalletFacade, AHelperThatIsMissingOrDiesIsALoadError) {
    app.services.Provide<WebViews>(std::make_shared<HelperWebViews>("/nowhere"));
    EXPECT_EQ(Outcome(wallet.Authenticate()), "WebView error: Code: -1, Message:The web view could not be started");
    // Unlike the missing path, /bin/false does start but exits at once, so the failure is a view
    // that stopped.
    app.services.Provide<WebViews>(std::make_shared<HelperWebViews>("/bin/false"));
    EXPECT_EQ(Outcome(wallet.Authenticate()), "WebView error: Code: -1, Message:The web view has stopped");
}

TEST_F(WalletFacade, TheRuntimeIsFoundInTheSceneAndPicksThePlatformsUserAgent) {
    EXPECT_EQ(TallowgrinRuntime::Instance(), nullptr);
    auto& runtime = CreateObject("Wallet").Add<TallowgrinRuntime>();
    runtime.useCustomUserAgent = true;
    // Two entries name Linux and the first wins, which gives "Desk". The settings are made before
    // the Step after which `tallowgrin` is used.
    runtime.customUserAgents = {{"Phone", "Android"}, {"Desk", "Linux"}, {"Second", "Linux"}};
    Step();
    TallowgrinRuntime::Instance()->tallowgrin->Authenticate();
    EXPECT_EQ(Frames().at(0)->View().userAgent, "Desk");

    // Copied beforehand, because the runtime through which it is reached is gone after Destroy.
    const auto server = runtime.tallowgrin->localServer;
    runtime.GetObject().Destroy();
    Step();
    EXPECT_FALSE(server->IsRunning());
    EXPECT_EQ(TallowgrinRuntime::Instance(), nullptr);
}

}  // namespace
}  // namespace Quorvane::Testing
