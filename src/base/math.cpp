/*
 * Implements the vector, angle and rotation helpers on top of GLM. Angles go in and out as degrees
 * and become radians only around trigonometric calls. The rotation functions lean on `Normalized`,
 * whose exact zero for a vector without direction is what they test for.
 */
#include "base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace Quorvane {

constexpr float kShortest = 1e-5f;

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// Evaluates the exact solution of the spring's equation and not a small step of it, so a long
// `deltaTime` cannot make it blow up. The lower limit on `smoothTime` prevents a division by zero.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return to + (offset + drift) * decay;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the equivalent of `to` nearest to `from`: from 350 to 10 it heads for 370, so the
    // result can leave 0..360.
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

float WrapAngle(float degrees) {
    // `floor` rounds down for negative angles too: -30 becomes -30 + 360 = 330.
    return degrees - 360 * std::floor(degrees / 360);
}

float DeltaAngle(float from, float to) {
    const float delta = WrapAngle(to - from);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly half a turn stays
    // +180.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kShortest ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // `atan2` stays accurate near 0 and 180 degrees, where an arc cosine loses precision, and
    // needs no unit vectors.
    return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat delta = Inverse(a) * b;
    // `delta` and its negation are the same rotation; the absolute value picks the shorter turn,
    // so the result is within 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(delta.x, delta.y, delta.z)), std::abs(delta.w)));
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
    return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * kForward, right = rotation * kRight, up = rotation * kUp;
    const float level = Length(Flattened(forward));
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    // When vertical, `forward` has no usable heading, so yaw is read from where the right axis
    // points.
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {WrapAngle(Degrees(pitch)), WrapAngle(Degrees(yaw)), WrapAngle(Degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` there is no sideways axis to build on, so any shortest turn to `z`
    // has to do.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vec3(0) || to == Vec3(0) ? kNoRotation : Quat(from, to);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // For 90 degrees apart and a limit of 30, this goes a third of the way.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns scale first, then rotate, then move.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Quorvane
