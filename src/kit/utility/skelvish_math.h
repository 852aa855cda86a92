#pragma once

#include <span>

#include "kit/utility/ranges.h"

// Numbers. The same library's geometry is in skelvish_geometry.h.
namespace Quorvane::Vantrel::SkelvishMath {

template <class T>
concept Number = std::same_as<T, int> || std::same_as<T, float>;

inline constexpr float MinimalFrameRateMS = 1.f / 30;

// To the nearest, halves to the even neighbour. What no int can hold gives the smallest one.
int ToInt(float f);

inline float ToFloat(bool b, float trueValue = 1, float falseValue = 0) {
    return b ? trueValue : falseValue;
}
inline int ToInt(std::same_as<bool> auto b, int trueValue = 1, int falseValue = 0) {
    return b ? trueValue : falseValue;
}
inline std::string ToString(bool b, std::string_view trueValue, std::string_view falseValue) {
    return std::string(b ? trueValue : falseValue);
}

template <Number T>
bool IsWithin(T value, T minimum, T maximum) {
    return minimum <= value && value <= maximum;
}
inline bool IsWithin(float value, FloatRange range) {
    return IsWithin(value, range.Minimum, range.Maximum);
}
inline bool IsWithin(int value, IntRange range) {
    return IsWithin(value, range.Minimum, range.Maximum);
}

inline float Lerp(float f, FloatRange r) {
    return r.Lerp(f);
}
inline float InverseLerp(float f, FloatRange r) {
    return r.InverseLerp(f);
}
inline float ToPercentage(float f, float max) {
    return f / max * 100;
}
inline float FromPercentage(float f, float max) {
    return f / 100 * max;
}

// Through `mid` at t = 0.5.
float LerpThree(float start, float mid, float end, float t);
float LerpAngleThree(float start, float mid, float end, float t);
Vec3 SLerpThree(Vec3 startPoint, Vec3 midPoint, Vec3 endPoint, float t);

auto Positive(Number auto f) {
    return std::abs(f);
}
auto Negative(Number auto f) {
    return -std::abs(f);
}
bool IsPositive(Number auto f) {
    return f >= 0;
}
bool IsNegative(Number auto f) {
    return f < 0;
}

// With ints these truncate.
auto MillisecondsToSeconds(Number auto time) {
    return time / 1000;
}
auto MillisecondsToMinutes(Number auto time) {
    return time / 1000 / 60;
}
auto MillisecondsToHours(Number auto time) {
    return time / 1000 / 60 / 60;
}
auto SecondsToMilliseconds(Number auto time) {
    return time * 1000;
}
auto SecondsToMinutes(Number auto time) {
    return time / 60;
}
auto SecondsToHours(Number auto time) {
    return time / 60 / 60;
}
auto MinutesToMilliseconds(Number auto time) {
    return time * 60 * 1000;
}
auto MinutesToSeconds(Number auto time) {
    return time * 60;
}
auto MinutesToHours(Number auto time) {
    return time / 60;
}
auto HoursToMilliseconds(Number auto time) {
    return time * 60 * 60 * 1000;
}
auto HoursToSeconds(Number auto time) {
    return time * 60 * 60;
}
auto HoursToMinutes(Number auto time) {
    return time * 60;
}

inline Vec2 Invert(Vec2 v) {
    return {v.y, v.x};
}
// The numbers' digits one after another; the result wraps round when it grows too long.
int Concat(std::span<const int> numbers);
// For an empty array this logs, and gives the smallest int.
int HighestValue(std::span<const int> array);

// The item at that share of the way through; the default value when there are none.
template <class Items>
auto LerpIndex(const Items& items, float lerpValue) {
    using Item = std::remove_cvref_t<decltype(items[0])>;
    return std::empty(items) ? Item{} : items[ToInt(Clamp01(lerpValue) * static_cast<float>(std::size(items) - 1))];
}

auto InverseLerpIndex(const auto& items, float value, float& clampedIndex) {
    clampedIndex = std::empty(items) ? 0 : Clamp01(value / static_cast<float>(std::size(items)));
    return LerpIndex(items, clampedIndex);
}

auto InverseLerpIndex(const auto& items, float value) {
    float clampedIndex = 0;
    return InverseLerpIndex(items, value, clampedIndex);
}

}  // namespace Quorvane::Vantrel::SkelvishMath
