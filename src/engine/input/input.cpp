/*
 * Events pushed since the last frame are applied in one go during the input phase. Update clears
 * the per-frame values, hands each event to the overload for its type, and raises onUpdated last,
 * when the state is complete.
 */
#include "engine/input/input.h"

#include "engine/scene/app.h"

namespace Quorvane {

constexpr float kDeadZone = 0.18f;

Input::Input() {
    App::Current().During(Phase::Input).Connect(this, &Input::Update);
}

Vec2 Input::Direction(Key up, Key down, Key left, Key right) const {
    return Normalized(Vec2(IsHeld(right) - IsHeld(left), IsHeld(up) - IsHeld(down)));
}

void Input::Update() {
    pressed.reset();
    mouseDelta = wheel = Vec2(0);
    // The queue is emptied before the loop, so an event that a listener pushes waits for the next
    // frame.
    for (const InputEvent& event : std::exchange(queue, {})) {
        std::visit([this](const auto& specific) { Apply(specific); }, event);
    }
    onUpdated.Emit();
}

void Input::Apply(const PointerInput& event) {
    if (event.id == PointerInput::kMouse) {
        mouseDelta += event.position - mousePosition.value_or(event.position);
        mousePosition = event.position;
    } else {
        lastDevice = InputDevice::Touch;
    }
    onPointer.Emit(event);
}

void Input::Apply(const KeyInput& event) {
    const auto index = static_cast<std::size_t>(event.key);
    // Typing mutes the keys listed before Shift; modifiers, mouse buttons and pad keys still
    // count.
    const bool down = event.down && (!typing || event.key >= Key::Shift);
    if (down && !held[index]) pressed.set(index);
    held[index] = down;
    lastDevice = event.key >= Key::PadSouth ? InputDevice::Gamepad : InputDevice::Keyboard;
    onKey.Emit(event);
}

void Input::Apply(const WheelInput& event) {
    wheel += event.steps;
    onWheel.Emit(event);
}

void Input::Apply(const StickInput& event) {
    // A deflection 0.59 long gives (0.59 - 0.18) / 0.82 = 0.5, so movement starts from zero at the
    // dead zone's edge.
    const float reach = InverseLerp(kDeadZone, 1, Length(event.deflection));
    sticks[static_cast<std::size_t>(event.stick)] = Normalized(event.deflection) * reach;
    if (reach > 0) lastDevice = InputDevice::Gamepad;
}

}  // namespace Quorvane
