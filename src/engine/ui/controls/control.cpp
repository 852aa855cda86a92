/*
 * Handles presses for buttons and toggles. An accepted press is remembered in `pressed`, so its
 * release eases the scale back just once. Clicks check IsInteractable again before they raise
 * `onUsed` and then their own signals.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/tweens.h"
#include "engine/ui/canvas.h"

namespace Quorvane {

bool Control::IsInteractable() const {
    return interactable && IsRunning() && CanvasGroup::AllowsInteraction(GetObject());
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed = IsInteractable();
    if (pressed) EaseScale(pressedScale, 0.06f);
}

void Control::OnPointerUp(const PointerEvent&) {
    if (std::exchange(pressed, false)) EaseScale(1, 0.2f);
}

void Control::OnDisable() {
    // With 0 seconds the tween sets the final scale at once.
    if (std::exchange(pressed, false)) EaseScale(1, 0);
}

void Control::EaseScale(float target, float seconds) {
    if (pressedScale == 1) return;
    // Two tweens would fight over one scale; the new one starts from wherever the old one stopped.
    Tweens::Kill(*this);
    const auto apply = [this, target, start = GetObject().LocalScale().x](float t) {
        GetObject().SetLocalScale(Vec3(t < 1 ? start + (target - start) * Tweens::Overshoot(t) : target));
    };
    Tweens::Over(*this, seconds, apply, Tweens::TimeBase::Real);
}

void Button::Click() {
    if (!IsInteractable()) return;
    onUsed.Emit();
    onClick.Emit();
}

void Toggle::SetOn(bool value, bool notify) {
    // An unchanged value raises nothing, so a listener that sets the same value again cannot loop.
    if (std::exchange(on, value) == value) return;
    onShow.Emit(value);
    if (notify) onValueChanged.Emit(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    onUsed.Emit();
    SetOn(!on);
}

}  // namespace Quorvane
