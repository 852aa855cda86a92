#pragma once

#include "engine/platform/web_view.h"
#include "engine/scene/component.h"

namespace Quorvane::Wax {

// A web view on a scene object of its own, out of sight until it is shown.
class WebViewFrame final : public Component {
public:
    static constexpr float kSlideSeconds = 0.4f;

    static WebViewFrame& Create(const WebViewOptions& options);
    explicit WebViewFrame(std::unique_ptr<WebView> view) : view(std::move(view)) {}

    WebView& View() const { return *view; }
    bool IsShown() const { return shown; }

    // Slides in from the bottom edge to fill the screen.
    void Show();
    // Slides out, if it is shown, and destroys its object.
    void Close();
    // What the toolbar's button and the back key do.
    void RequestClose();

    void OnDestroy() override { onShouldClose.Emit(); }

    // The player closes it, or it goes with its scene.
    Signal<> onShouldClose;

private:
    std::unique_ptr<WebView> view;
    bool shown = false;
    bool closing = false;
};

}  // namespace Quorvane::Wax
