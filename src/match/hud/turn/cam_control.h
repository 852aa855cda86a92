#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/pointer.h"

namespace Quorvane::Vantrel {

// An area in which a finger, or the mouse, drags the view round.
class CamControl final : public Component, public PointerHandler, public DragHandler {
public:
    // Ahead of the mover.
    static constexpr int kExecutionOrder = -10;
    static constexpr Vec2 kReferenceResolution{1920, 1080};
    static constexpr const char* kSensitivityKey = "Sensitivity";
    static constexpr float kLeastSensitivity = 0.1f, kMostSensitivity = 3;

    // How far the finger moved in this frame, as if the screen had the reference resolution.
    Vec2 TouchDelta() const { return touchDelta; }
    // What that comes to in degrees, to the right and down. A quick drag turns further than a slow one.
    Vec2 Turn(float sensitivity) const;
    bool IsDragging() const { return finger.has_value(); }

    void UpdateSensitivity(float value);
    void HandoffControls(const CamControl& newCam) { touchDelta = newCam.touchDelta; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    Slider* sensitivitySlider = nullptr;
    Signal<bool> onHeld;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { LetGo(); }
    void LetGo();
    void Pinch();

    std::optional<int> finger;
    std::optional<int> secondFinger;  // zooms, by its distance from the first
    Vec2 secondPosition{};
    float pinchSpan = 0;
    Vec2 previousTouchPosition{}, currentTouchPosition{};
    Vec2 touchDelta{};
    float frameSeconds = 0;  // that `touchDelta` took
};

}  // namespace Quorvane::Vantrel
