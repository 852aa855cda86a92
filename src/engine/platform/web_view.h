#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/signal.h"
#include "engine/platform/bitmap.h"

namespace Quorvane {

struct WebViewOptions {
    // Going to an address of this scheme is how the page sends the app a message.
    std::string messageScheme;
    // Runs in every page before its own scripts.
    std::string startScript;
    bool allowWindows = false;  // also those that scripts open; the newest covers the others
    bool acceptCrossSiteCookies = false;
};

// A web browser that paints into memory. It keeps nothing once it is gone. Positions are pixels from the top left of
// its picture, and its signals are raised in `Phase::Receive`.
class WebView {
public:
    static constexpr std::string_view kDefaultUserAgent =
        "Mozilla/5.0 (X11; Linux) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15";

    // Codes of `onLoadError` beside HTTP statuses and the browser's own.
    static constexpr int kBrowserStopped = -1;
    static constexpr int kCannotConnect = -2;

    virtual ~WebView() = default;

    virtual void Load(const std::string& url) = 0;

    // A view that nobody sees need not do these.
    virtual void Resize(Int2 /*size*/, float /*pixelsPerCssPixel*/) {}
    virtual void Tap(Vec2 /*position*/) {}
    virtual void Scroll(Vec2 /*position*/, float /*pixelsDown*/) {}
    virtual void Type(const std::string& /*text*/) {}
    // `key` is a letter or an X11 name, such as "BackSpace".
    virtual void Press(std::string_view /*key*/, bool /*shift*/, bool /*control*/) {}
    // The page as it looks now, if that has changed since the last call.
    virtual std::optional<Bitmap> TakePicture() { return std::nullopt; }

    std::string userAgent{kDefaultUserAgent};  // read by `Load`

    Signal<const std::string&> onMessage;
    Signal<int, const std::string&> onLoadError;
};

// The platform's way to make web views.
class WebViews {
public:
    virtual ~WebViews() = default;

    // Never fails: a view that cannot start raises `onLoadError`.
    virtual std::unique_ptr<WebView> Open(const WebViewOptions& options) = 0;
};

}  // namespace Quorvane
