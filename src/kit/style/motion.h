#pragma once

#include "engine/ui/canvas.h"

// Small flourishes. All run in real time, and move only the object's transform and opacity.
namespace Quorvane::Utilities::UI {

// Fades its object in whenever that is shown, growing from `fromScale` and sliding from `fromOffset`.
class Entrance final : public Component {
public:
    explicit Entrance(float fromScale = 0.92f, Vec2 fromOffset = {0, 0})
        : fromScale(fromScale), fromOffset(fromOffset) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(float share);

    float fromScale;
    Vec2 fromOffset;
};

class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}  // clockwise

private:
    void OnFrame() override;

    float degreesPerSecond;
};

// Breathes, to draw the eye to what should be pressed next.
class Pulse final : public Component {
public:
    explicit Pulse(float amount = 0.03f) : amount(amount) {}

private:
    void OnFrame() override;
    void OnDisable() override { GetObject().SetLocalScale(Vec3(1)); }

    float amount;
};

// A quick swell, for something whose value has just changed.
void Bump(Object& object, float amount = 0.2f);

}  // namespace Quorvane::Utilities::UI
