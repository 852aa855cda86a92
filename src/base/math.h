#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// The world is left-handed: X right, Y up, Z forward. Metres, seconds and degrees.
// A positive yaw turns right and a positive pitch looks down.
// GLM's types start undefined: give every field a value, as in `Vec3 velocity{}`.
namespace Quorvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The share of a remaining distance to cover in `seconds` so that easing is the same at every frame rate.
inline float EaseShare(float ratePerSecond, float seconds) {
    return 1 - std::exp(-ratePerSecond * seconds);
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// A critically damped spring that arrives in about `smoothTime`; `velocity` is its memory between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

float WrapAngle(float degrees);          // to 0..360
float DeltaAngle(float from, float to);  // the short way round, -180..180
float LerpAngle(float from, float to, float t);

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float Length(Vec2 vector) {
    return glm::length(vector);
}
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

// Rolls about Z, then pitches about X, then yaws about Y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
Vec3 EulerAngles(Quat rotation);  // pitch, yaw and roll, each 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // no rotation for a zero `forward`
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
inline Quat Inverse(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Quorvane
