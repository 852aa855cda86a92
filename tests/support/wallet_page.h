#pragma once

#include "engine/platform/web_view.h"

namespace Quorvane::Testing {

// Web views that all show the wallet page, with a scripted player in front of it, in virtual time. Like the real page
// it asks the sandbox at `WalletSettings::sandboxUrl`, here through the device's HTTP client.
class WalletPage final : public WebViews {
public:
    enum class Player {
        Approves,  // and gives up with the sandbox's words when it refuses
        Rejects,
        ClosesThePage,
        SeesItCrash,
        Waits,
    };

    // The result message that carries an envelope's JSON.
    static std::string Message(std::string_view envelope);

    std::unique_ptr<WebView> Open(const WebViewOptions& options) override;

    Player player = Player::Approves;  // a silent refresh needs no approval, but `Waits` holds it up too
    std::string account = "alice.wam";
    std::string passphrase = "open sesame";
    float thinkingSeconds = 1;

    std::vector<std::string> routes;  // each that was loaded, from its '#'

private:
    class View;
};

}  // namespace Quorvane::Testing
