#pragma once

#include "engine/input/input.h"
#include "engine/platform/web_view.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Quorvane {

// Shows a web view in its box, pixel for pixel. A tap clicks, a drag scrolls, and it has the keyboard while enabled.
class WebPane final : public Component, public PointerHandler, public DragHandler, public WheelHandler {
public:
    // Makes a page that was written for a phone as large as the rest of the interface.
    static constexpr float kUnitsPerCssPixel = 2;

    // The view must outlive it.
    explicit WebPane(WebView& view) : view(view) {}

    // False until the page has painted something.
    bool HasContent() const { return hasContent; }

    void OnPointerClick(const PointerEvent& event) override { view.Tap(ToPage(event.position)); }
    void OnDrag(const PointerEvent& event) override { view.Scroll(ToPage(event.pressPosition), event.delta.y); }
    void OnWheel(Vec2 steps) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void FollowBox();
    void HandleKey(const KeyInput& event);
    Vec2 ToPage(Vec2 pixel) const;

    WebView& view;
    RawImage* image = nullptr;
    Int2 size{0};
    bool hasContent = false;
};

}  // namespace Quorvane
