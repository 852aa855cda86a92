#pragma once

#include "engine/platform/web_view.h"
#include "engine/scene/object.h"

namespace Quorvane::Wax {

// A web view under a toolbar, on a scene object of its own. It is out of sight until it is shown.
class WebViewFrame final : public Component {
public:
    static constexpr float kSlideSeconds = 0.4f;

    static WebViewFrame& Create(const WebViewOptions& options);
    explicit WebViewFrame(std::unique_ptr<WebView> view) : view(std::move(view)) {}

    WebView& View() const { return *view; }
    bool IsShown() const { return sheet != nullptr; }

    // Slides in from the bottom edge to fill the screen.
    void Show();
    // Slides out, if it is shown, and destroys its object.
    void Close();
    // What the toolbar's button and the back key do.
    void RequestClose();

    // The player closes it, or it goes with its scene.
    Signal<> onShouldClose;

private:
    void OnDestroy() override { onShouldClose.Emit(); }

    void Build(Object& canvas);
    void SlideTo(float target);

    std::unique_ptr<WebView> view;
    Object* sheet = nullptr;
    float raised = 0;  // the share of the sheet that is on the screen
    bool closing = false;
};

}  // namespace Quorvane::Wax
