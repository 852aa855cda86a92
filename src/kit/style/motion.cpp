/*
 * Animates scale, position, rotation and opacity, either through a timed tween or from the clock
 * on each frame.
 */
#include "kit/style/motion.h"

#include "engine/scene/tweens.h"

namespace Quorvane::Utilities::UI {

constexpr float kEntranceSeconds = 0.24f;
constexpr float kPulseSeconds = 1.4f;
constexpr float kBumpSeconds = 0.28f;

void Entrance::OnEnable() {
    Tweens::Over(*this, kEntranceSeconds, std::bind_front(&Entrance::Show, this), Tweens::TimeBase::Real);
}

void Entrance::OnDisable() {
    Tweens::Kill(*this);
}

void Entrance::Show(float share) {
    Object& object = GetObject();
    object.GetOrAdd<CanvasGroup>().alpha = Tweens::EaseOut(share);
    object.SetLocalScale(Vec3(1 + (fromScale - 1) * (1 - Tweens::Overshoot(share))));
    // The slide ends at local position zero, so the object must have its resting place there.
    object.SetLocalPosition(Vec3(fromOffset * (1 - Tweens::EaseOut(share)), 0));
}

void Spin::OnFrame() {
    GetObject().SetLocalRotation(Euler(0, 0, -static_cast<float>(std::fmod(Time().realTime * degreesPerSecond, 360))));
}

void Pulse::OnFrame() {
    const auto phase = static_cast<float>(std::fmod(Time().realTime / kPulseSeconds, 1));
    GetObject().SetLocalScale(Vec3(1 + amount * std::sin(phase * 2 * kPi)));
}

void Bump(Object& object, float amount) {
    // The curve is zero at both ends and peaks at t = 1/3, where 6.75 * 4/27 is 1. An amount of
    // 0.2 thus swells to 1.2 and returns to 1.
    const auto swell = [&object, amount](float t) {
        object.SetLocalScale(Vec3(1 + amount * 6.75f * t * (1 - t) * (1 - t)));
    };
    Tweens::Over(object, kBumpSeconds, swell, Tweens::TimeBase::Real);
}

}  // namespace Quorvane::Utilities::UI
