/*
 * Turns a wallet operation into a route for the wallet page, serves that page from a local server
 * and waits for what the web view reports. The public operations build the route and hand it to
 * Run, which replaces the server, lets ShowWebView open and load the frame, and stops the server
 * once the outcome is settled. The outcome is one task source shared by the frame's listeners, and
 * the first of message, load error or close decides it. Listeners have to be connected before the
 * page loads, since loading can fail on the spot.
 */
#include "wallet/wax/tallowgrin.h"

#include <fmt/format.h>

#include "base/url.h"
#include "engine/scene/app.h"
#include "wallet/logger/tallowgrin_logger.h"
#include "wallet/stores/session.h"
#include "wallet/tools/message_parser.h"
#include "wallet/wallet_settings.h"
#include "wallet/wax/web_view_frame.h"

namespace Quorvane::Wax {
namespace {

using Logger::TallowgrinLogger;
using namespace Payload;

// Each value is encoded before the join, so the separating commas stay literal: "a" and "b" give
// "a,b". The list is taken by value because it is rewritten in place.
std::string EncodeList(std::vector<std::string> values) {
    for (std::string& value : values) value = PercentEncode(value);
    return fmt::to_string(fmt::join(values, ","));
}

// What our own page needs beyond its route. Any other page may ignore it.
std::string HostScript() {
    // Without a session the page gets an empty userAccount.
    const auto& session = Samples::TallowgrinWallet::Scripts::Session::UserAccount();
    return fmt::format("window.tallowgrinHost = 'sandboxUrl={}&userAccount={}';",
                       PercentEncode(Service<WalletSettings>().sandboxUrl),
                       PercentEncode(session ? session->userAccount : ""));
}

// An exception thrown while the message is parsed becomes the task's failure and keeps its own
// type, instead of escaping into the signal that called the listener.
template <class TPayloadData>
void Settle(const TaskSource<TPayloadData>& result, const std::string& rawMessage) try {
    TallowgrinLogger::Log("WebViewMessageReceived: " + rawMessage);
    result.SetResult(Quorvane::Tools::MessageParser::ParseMessage<TPayloadData>(rawMessage).Result());
} catch (const std::exception&) {
    result.SetFailure(std::current_exception());
}

// Only the first outcome counts, so a close after the answer fails nothing.
template <class TPayloadData>
Task<TPayloadData> OutcomeOf(WebViewFrame& frame) {
    // The listeners hold copies of this source that settle the same task, so it outlives this
    // function.
    const TaskSource<TPayloadData> result;
    frame.View().onMessage.Connect(&frame, [result, &frame](const std::string& rawMessage) {
        // The answer has to be settled before Close: an unshown frame is destroyed by Close, and
        // its OnDestroy emits onShouldClose, which would otherwise put a failure first.
        Settle(result, rawMessage);
        frame.Close();
    });
    frame.View().onLoadError.Connect(&frame, [result, &frame](int code, const std::string& message) {
        result.SetFailure(std::runtime_error(fmt::format("WebView error: Code: {}, Message:{}", code, message)));
        frame.Close();
    });
    // Captures the source and not the frame, because the frame also emits this from its own
    // OnDestroy.
    frame.onShouldClose.Connect(
        [result] { result.SetFailure(Exceptions::UnhandledWebViewMessageException("WebView message not handled")); });
    return result.GetTask();
}

}  // namespace

Tallowgrin::Tallowgrin(std::uint32_t port, std::optional<std::string> userAgent)
    : port(port), currentUserAgent(std::move(userAgent)) {}

Task<AuthenticationPayloadData> Tallowgrin::Authenticate(std::vector<std::string> tokenContracts) {
    if (tokenContracts.empty()) tokenContracts.emplace_back(kDefaultWaxTokenContract);
    return Run<AuthenticationPayloadData>("#authenticate?tokenContracts=" + EncodeList(tokenContracts), false);
}

Task<RefreshBalancePayloadData> Tallowgrin::RefreshBalance(std::string_view tokenContract,
                                                           std::string_view userAccount) {
    // The views are read here, before the task is returned, so the caller's strings need not
    // outlive the call.
    const std::string route = fmt::format("#refreshBalance?tokenContract={}&userAccount={}",
                                          PercentEncode(tokenContract), PercentEncode(userAccount));
    // Being silent, the frame has no toolbar to close it by; a message, a load error or the
    // frame's destruction ends the wait.
    return Run<RefreshBalancePayloadData>(route, true);
}

Task<TransferNFTPayloadData> Tallowgrin::TransferNFT(std::string_view toAccount, std::vector<std::string> assetIds,
                                                     std::string_view memo) {
    const std::string route = fmt::format("#transferNFT?toAccount={}&assetIds={}&memoContent={}",
                                          PercentEncode(toAccount), EncodeList(assetIds), PercentEncode(memo));
    return Run<TransferNFTPayloadData>(route, false);
}

Task<TransferTokenPayloadData> Tallowgrin::TransferToken(std::string_view toAccount, float amount,
                                                         std::string_view tokenContract, std::string_view symbol,
                                                         std::string_view memo) {
    // The amount becomes the shortest decimal that reads back as the same float, so 0.1f is
    // written as 0.1.
    const std::string route =
        fmt::format("#transferToken?toAccount={}&amount={}&tokenContract={}&symbol={}&memoContent={}",
                    PercentEncode(toAccount), PercentEncode(fmt::to_string(amount)), PercentEncode(tokenContract),
                    PercentEncode(symbol), PercentEncode(memo));
    return Run<TransferTokenPayloadData>(route, false);
}

void Tallowgrin::Dispose() {
    // Null until the first operation. Afterwards it keeps pointing at the latest server, even one
    // that Run has already disposed, so LocalServer::Dispose must bear repeated calls.
    if (localServer) localServer->Dispose();
}

template <class TPayloadData>
Task<TPayloadData> Tallowgrin::Run(std::string route, bool isSilent) {
    // The earlier server goes first, because the new one is given the same port.
    Dispose();
    // Held locally as well, since a later operation may replace localServer while this one waits;
    // each run then stops its own server.
    const auto server =
        std::make_shared<Server::LocalServer>(App::Current().mainThread, Server::LocalServer::kLoopbackHost, port);
    localServer = server;
    server->Start();

    const Task<TPayloadData> outcome = ShowWebView<TPayloadData>(route, isSilent);
    co_await Until([&] { return outcome.IsDone(); });
    // Comes before Result, which throws when the operation failed, so that the server is stopped
    // on that path too.
    server->Dispose();
    co_return outcome.Result();
}

template <class TPayloadData>
Task<TPayloadData> Tallowgrin::ShowWebView(const std::string& route, bool isSilent) {
    if (!localServer || !localServer->IsRunning()) throw std::runtime_error("Local server is not running");
    WebViewFrame& frame = OpenWebView();
    const Task<TPayloadData> outcome = OutcomeOf<TPayloadData>(frame);
    LoadPage(frame, route);
    // A failed LoadPage has already settled the outcome and closed the frame, which must not be
    // shown then.
    if (!isSilent && !outcome.IsDone()) frame.Show();
    return outcome;
}

WebViewFrame& Tallowgrin::OpenWebView() const {
    WebViewFrame& frame = WebViewFrame::Create({.messageScheme = "tallowgrin",
                                                .startScript = HostScript(),
                                                .allowWindows = true,
                                                .acceptCrossSiteCookies = true});
    TallowgrinLogger::Log("Default WebView UserAgent: " + frame.View().userAgent);
    if (currentUserAgent) frame.View().userAgent = *currentUserAgent;
    TallowgrinLogger::Log("Selected UserAgent: " + frame.View().userAgent);
    return frame;
}

// When the port is taken, whoever took it would get to ask for the player's passphrase; so nothing is loaded then.
void Tallowgrin::LoadPage(WebViewFrame& frame, const std::string& route) const {
    const std::string url = localServer->Url();
    if (!localServer->IsListening()) {
        // Takes the same path as a real load error: the listener from OutcomeOf fails the task and
        // closes the frame.
        return frame.View().onLoadError.Emit(WebView::kCannotConnect, "The wallet page cannot be served at " + url);
    }
    // The route begins with '#', so it is a URL fragment: the page can read it, but it is not part
    // of the request to the local server.
    frame.View().Load(url + route);
    TallowgrinLogger::Log("WebView loaded: Url: " + url + route);
}

}  // namespace Quorvane::Wax
