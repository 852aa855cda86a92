#pragma once

#include "engine/ui/controls/control.h"

namespace Quorvane {

// A value chosen along a line. The three boxes are wired by its builder.
class Slider final : public Control, public DragHandler {
public:
    float Value() const { return value; }
    // Clamps, and rounds for whole numbers.
    void SetValue(float newValue, bool notify = true);

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;
    // For its look: raised whenever the value is set, notified or not.
    Signal<> onShow;

    Box* track = nullptr;
    Box* fill = nullptr;    // under the track
    Box* handle = nullptr;  // under the track

private:
    void OnEnable() override { SetValue(value, false); }

    float value = 0;
};

}  // namespace Quorvane
