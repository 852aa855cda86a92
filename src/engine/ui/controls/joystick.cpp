/*
 * Turns the owning finger, or keys and gamepad without one, into `direction`, which the knob
 * follows in OnFrame.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/app.h"

namespace Quorvane {

constexpr float kDeadZone = 0.08f;
constexpr float kKnobRate = 35;  // per second

void Joystick::Reset() {
    finger.reset();
    direction = Vec2(0);
    if (knob) knob->position = Vec2(0);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the stick; events from others fail the id check in OnDrag and
    // OnPointerUp.
    if (!finger) finger = event.id;
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger != event.id) return;
    finger.reset();
    direction = Vec2(0);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (finger != event.id) return;
    const Box& box = BoxOf(*this);
    const Vec2 pull = (box.ScreenToLocal(event.position) - box.Size() / 2.f) / reach;
    // Pulls beyond `reach` are cut to length 1: 150 units at a reach of 100 give 1.5, then 1. At 5
    // units, 0.05 falls in the dead zone and gives 0.
    direction = Length(pull) < kDeadZone ? Vec2(0) : pull / std::max(Length(pull), 1.f);
}

void Joystick::OnFrame() {
    if (!finger) {
        const Input& input = Service<Input>();
        const Vec2 keys = input.Direction(Key::W, Key::S, Key::A, Key::D);
        direction = keys != Vec2(0) ? keys : input.Deflection(Stick::Left);
    }
    // The knob glides back after a release, whereas Reset centres it at once.
    if (knob) knob->position = Lerp(knob->position, direction * reach, EaseShare(kKnobRate, Time().realDeltaTime));
}

}  // namespace Quorvane
