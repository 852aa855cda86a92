/*
 * Turns drags and wheel steps into one offset along the scrolling axis and places the content from
 * it at layout. Arrange also computes the range that the drag test, the thumb and Overshoot depend
 * on. While moving is set, the offset may lie past an end and OnFrame drives it; once it is
 * cleared, the next Arrange clamps it.
 */
#include "engine/ui/controls/scroll_view.h"

namespace Quorvane {

constexpr float kFriction = 3.5f;  // per second
constexpr float kSpringRate = 14;  // per second
constexpr float kGiveAtEnds = 0.35f;
constexpr float kRestingSpeed = 8;  // units per second
constexpr float kWheelStep = 140;

void ScrollView::ScrollTo(float newOffset) {
    offset = newOffset;
    velocity = 0;
    moving = false;
}

void ScrollView::Center(const Box& item) {
    const Vec2 place = content->ScreenToLocal(item.ScreenRect().Center());
    const float fromStart = vertical ? content->Size().y - place.y : place.x;
    ScrollTo(fromStart - BoxOf(*this).Size()[vertical] / 2);
}

void ScrollView::Arrange(Vec2 size) {
    Vec2 extent = size;
    extent[vertical] = std::max(size[vertical], content->Measure(vertical, size.x));
    range = extent[vertical] - size[vertical];
    if (!moving) offset = std::clamp(offset, 0.f, range);

    // Y points up, so a vertical content box starts below the view. With a view of 300 and content
    // of 1000, range is 700: offset 0 puts its bottom at -700 and its top level with the view's.
    content->Assign(Rect::FromSize(vertical ? Vec2(0, offset - range) : Vec2(-offset, 0), extent));
    if (thumb) PlaceThumb(size[vertical]);
}

void ScrollView::PlaceThumb(float viewLength) const {
    const float length = range > 0 ? std::max(viewLength / (viewLength + range), 0.1f) : 0;
    const float travelled = InverseLerp(0, range, offset);
    thumb->anchorMin[vertical] = (1 - length) * (vertical ? 1 - travelled : travelled);
    thumb->anchorMax[vertical] = thumb->anchorMin[vertical] + length;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = moving = true;
    velocity = 0;
    offsetLastFrame = offset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Box& box = BoxOf(*this);
    const Vec2 moved = box.ScreenToLocal(event.position) - box.ScreenToLocal(event.position - event.delta);
    offset += (vertical ? moved.y : -moved.x) * (Overshoot() == 0 ? 1 : kGiveAtEnds);
}

void ScrollView::OnWheel(Vec2 steps) {
    ScrollTo(offset + (steps.x - steps.y) * kWheelStep);
}

void ScrollView::OnFrame() {
    const float seconds = Time().realDeltaTime;
    if (!moving || seconds <= 0) return;
    if (dragging) {
        // Blends the speed over several frames, so one uneven frame before release does not alone
        // decide the coasting speed.
        velocity = Lerp(velocity, (offset - offsetLastFrame) / seconds, EaseShare(25, seconds));
    } else {
        Coast(std::min(seconds, Clock::kLongestFrame));
    }
    offsetLastFrame = offset;
}

void ScrollView::OnDisable() {
    dragging = false;
    ScrollTo(offset);
}

void ScrollView::Coast(float seconds) {
    offset += velocity * seconds;
    // Past an end the speed decays at 42 per second instead of 3.5, so the spring soon wins over
    // the inertia.
    velocity *= 1 - EaseShare(Overshoot() == 0 ? kFriction : 3 * kSpringRate, seconds);
    offset -= Overshoot() * EaseShare(kSpringRate, seconds);
    moving = std::abs(velocity) > kRestingSpeed || std::abs(Overshoot()) > 0.5f;
}

}  // namespace Quorvane
