#pragma once

#include <optional>

#include "engine/ui/layout/box.h"
#include "engine/ui/pointer.h"

namespace Quorvane {

// An on-screen stick, as large as its box. With no finger on it, WASD or a gamepad's left stick deflect it.
class Joystick final : public Component, public PointerHandler, public DragHandler {
public:
    // Up and right are positive; at most 1 long. Zero while it is hidden.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }
    // Centres it and lets go of the finger.
    void Reset();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    Box* knob = nullptr;  // a centred child
    float reach = 100;    // how far the knob travels, in canvas units

private:
    void OnFrame() override;
    void OnDisable() override { Reset(); }

    std::optional<int> finger;
    Vec2 direction{0};
};

}  // namespace Quorvane
