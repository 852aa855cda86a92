#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls/joystick.h"
#include "match/world/test_scene/test_tools.h"

namespace Quorvane::Vantrel {

// On the area that is dragged to look about. It feeds the test tools from fingers and keys, and animates the walker.
class TestPilot final : public Component, public DragHandler {
public:
    struct Parts {
        Joystick& stick;
        BasicTestController& walker;
        Animator& animator;
        LookAround& view;
        WeaponSwap& weapons;
        DestroyOnButton& destroyer;
    };

    static constexpr int kExecutionOrder = -1;

    explicit TestPilot(const Parts& parts) : parts(parts) {}

    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override { dragged += event.delta; }
    void OnFrame() override;

private:
    void Look();
    void Animate();

    Parts parts;
    Vec2 dragged{};
};

}  // namespace Quorvane::Vantrel
