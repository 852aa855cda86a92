#pragma once

#include "engine/ui/layout/layouts.h"
#include "engine/ui/pointer.h"

namespace Quorvane {

// Slides `content`, its child, under a finger or the wheel, with inertia and a soft stop at both ends.
// Its object needs a `Clip` and a graphic that blocks pointers.
class ScrollView final : public Layout, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(bool vertical = true) : vertical(vertical) {}

    // How far it is from the top or the left.
    float Offset() const { return offset; }
    // Clamped at the next layout, so `kFill` goes to the end.
    void ScrollTo(float newOffset);
    void Center(const Box& item);

    float Measure(int axis, float width) const override { return content->Measure(axis, width); }
    void Arrange(Vec2 size) override;

    bool WantsDrag(Vec2 direction) const override { return std::abs(direction[vertical]) > 0.5f && range > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(Vec2 steps) override;

    const bool vertical;
    Box* content = nullptr;
    Box* thumb = nullptr;  // optional: a floating child that shows the position

private:
    void OnFrame() override;
    void OnDisable() override;
    void Coast(float seconds);
    void PlaceThumb(float viewLength) const;
    float Overshoot() const { return offset - std::clamp(offset, 0.f, range); }

    float offset = 0, range = 0;
    float velocity = 0;
    float offsetLastFrame = 0;
    bool dragging = false;
    bool moving = false;  // by hand or by inertia, when it may pass its ends
};

}  // namespace Quorvane
