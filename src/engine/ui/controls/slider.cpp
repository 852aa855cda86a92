/*
 * Maps a pointer's place along the track to a value, and the value back to the anchors of fill and
 * handle. Presses, drags and enabling all end in SetValue, which stores the value before it raises
 * any signal.
 */
#include "engine/ui/controls/slider.h"

namespace Quorvane {

void Slider::SetValue(float newValue, bool notify) {
    // NaN would pass through the clamp; a drag on a track of zero width can produce it as 0/0.
    if (std::isnan(newValue)) return;
    newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
    const float share = InverseLerp(minValue, maxValue, newValue);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
    const bool changed = std::exchange(value, newValue) != newValue;
    onShow.Emit();
    if (changed && notify) onValueChanged.Emit(newValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (IsPressed()) onUsed.Emit();
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsPressed()) SetValue(Lerp(minValue, maxValue, track->ScreenToLocal(event.position).x / track->Size().x));
}

}  // namespace Quorvane
