#include "kit/utility/skelvish_math.h"

#include <climits>

#include "base/log.h"

namespace Quorvane::Vantrel::SkelvishMath {
namespace {

template <class T>
T ThroughMiddle(T start, T mid, T end, float t, T (*between)(T, T, float)) {
    return t <= 0.5f ? between(start, mid, Clamp01(2 * t)) : between(mid, end, Clamp01(2 * t - 1));
}

// Turns the direction and blends the length.
Vec3 Spherical(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Quorvane::Lerp(from, to, t);
    return Slerp(kNoRotation, FromToRotation(from, to), t) * Normalized(from) *
           Quorvane::Lerp(Length(from), Length(to), t);
}

}  // namespace

int ToInt(float f) {
    const float rounded = std::nearbyint(f);
    return std::abs(rounded) < 0x1p31f ? static_cast<int>(rounded) : INT_MIN;
}

float LerpThree(float start, float mid, float end, float t) {
    return ThroughMiddle<float>(start, mid, end, t, std::lerp);
}

float LerpAngleThree(float start, float mid, float end, float t) {
    return ThroughMiddle(start, mid, end, t, LerpAngle);
}

Vec3 SLerpThree(Vec3 startPoint, Vec3 midPoint, Vec3 endPoint, float t) {
    return ThroughMiddle(startPoint, midPoint, endPoint, t, Spherical);
}

int Concat(std::span<const int> numbers) {
    unsigned joined = 0;
    for (const int number : numbers) {
        for (const char digit : std::to_string(std::llabs(number))) joined = joined * 10 + (digit - '0');
    }
    return static_cast<int>(joined);
}

int HighestValue(std::span<const int> array) {
    if (!array.empty()) return std::ranges::max(array);
    LogError("Array is null or empty");
    return INT_MIN;
}

}  // namespace Quorvane::Vantrel::SkelvishMath
