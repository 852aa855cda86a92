/*
 * Plays the wallet page for tests. Loading a URL records its fragment as a route, and after the
 * scripted delay the player setting decides whether the sandbox is asked, a rejection is sent, a
 * crash is reported or the frame is asked to close. Answers and rejections go back through
 * `onMessage` in the same envelope. A view reads its WalletPage while it plays, so changing
 * `player` during the delay affects a page that is already open.
 */
#include "support/wallet_page.h"

#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "base/text.h"
#include "base/url.h"
#include "engine/platform/http_client.h"
#include "engine/scene/app.h"
#include "wallet/wallet_settings.h"
#include "wallet/wax/utils.h"
#include "wallet/wax/web_view_frame.h"

namespace Quorvane::Testing {

class WalletPage::View final : public WebView, public Tracked {
public:
    explicit View(WalletPage& page) : page(page) {}

    void Load(const std::string& url) override { Play(page.routes.emplace_back(url.substr(url.find('#')))); }

private:
    // Takes the route by value, because the coroutine outlives the call and a later Load may
    // reallocate `routes`.
    Task<> Play(std::string route) {
        // In "#transferNFT?toAccount=b.wam" the '?' is at 12, so the 11 characters from index 1
        // give "transferNFT".
        const std::string action = route.substr(1, route.find('?') - 1);
        co_await RealSeconds(page.thinkingSeconds);
        co_await Until([this] { return page.player != Player::Waits; });

        if (page.player == Player::Approves || action == "refreshBalance") {
            const HttpResponse response = co_await Service<HttpClient>().Fetch(
                {.method = "POST", .url = Service<WalletSettings>().sandboxUrl + action, .body = Request(route)});
            // Status 0 means that no answer came. Any other status passes its body on, so a
            // refusal reaches the app in the sandbox's own words.
            onMessage.Emit(Message(response.status ? response.body : R"({"error":"The server cannot be reached."})"));
        } else if (page.player == Player::Rejects) {
            onMessage.Emit(Message(R"({"error":"User rejected the request"})"));
        } else if (page.player == Player::SeesItCrash) {
            onLoadError.Emit(kBrowserStopped, "The web view has stopped");
        } else {
            CloseFrame();
        }
    }

    std::string Request(const std::string& route) const {
        nlohmann::json request{{"userAccount", page.account}, {"passphrase", page.passphrase}};
        const auto query = Wax::Tools::Utils::TryParseQuery(route);
        for (const auto& [key, value] : *query) {
            nlohmann::json& member = request[key == "memoContent" ? "memo" : key];
            member = value;
            // Query values are text, but the sandbox gets the amount as a JSON number: "1.5"
            // becomes 1.5.
            if (key == "amount") member = std::stod(value);
            if (key == "tokenContracts" || key == "assetIds") member = Split(value, ',');
        }
        return request.dump();
    }

    void CloseFrame() const {
        for (Wax::WebViewFrame* frame : App::Current().scenes.FindComponents<Wax::WebViewFrame>()) {
            if (&frame->View() == this) frame->RequestClose();
        }
    }

    WalletPage& page;
};

std::string WalletPage::Message(std::string_view envelope) {
    return "tallowgrin://result?action=test&payload=" + PercentEncode(Base64Encode(envelope));
}

std::unique_ptr<WebView> WalletPage::Open(const WebViewOptions&) {
    return std::make_unique<View>(*this);
}

}  // namespace Quorvane::Testing
