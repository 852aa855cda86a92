#pragma once

#include "engine/scene/object.h"

// Timed changes that belong to a target. Unlike routines they go on while it is hidden; they end when it is destroyed.
namespace Quorvane::Tweens {

enum class TimeBase { Game, Real };

RoutineHandle DelayedCall(const Tracked& target, float seconds, std::function<void()> action,
                          TimeBase timeBase = TimeBase::Game);

// Calls `apply` now and every frame with the share of `seconds` that has passed, the last time with exactly 1.
RoutineHandle Over(const Tracked& target, float seconds, std::function<void(float)> apply,
                   TimeBase timeBase = TimeBase::Game);

// Shakes the local position by up to `strength` on each axis, dying away. It adds to other movement and leaves no
// offset behind, even when killed.
RoutineHandle ShakePosition(Object& target, float seconds, Vec3 strength, float shakesPerSecond = 10);

// Hops to `end` in the world in `jumps` arcs of `height`.
RoutineHandle Jump(Object& target, Vec3 end, float height, int jumps, float seconds);

void Kill(const Tracked& target);

// Curves from 0 to 1, for `Over`.
constexpr float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
constexpr float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
constexpr float Overshoot(float t) {
    return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
}

}  // namespace Quorvane::Tweens
