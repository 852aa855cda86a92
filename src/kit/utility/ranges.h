/*
 * Pairs a lower and an upper bound, as floats or as integers, with random picks, interpolation and
 * clamping between them. IntRange draws its own random integers but converts itself to a
 * FloatRange for the rest.
 */
#pragma once

#include <string>

#include "base/math.h"
#include "base/random.h"

namespace Quorvane::Vantrel {

struct FloatRange {
    float RandomInRange() const { return Chance().Range(Minimum, Maximum); }
    float RandomMinByCustomMax(float maximumClamp) const { return Chance().Range(Minimum, maximumClamp); }
    float RandomMaxByCustomMin(float minimumClamp) const { return Chance().Range(minimumClamp, Maximum); }
    float Range() const { return std::abs(Maximum - Minimum); }
    float Lerp(float t) const { return Quorvane::Lerp(Minimum, Maximum, t); }
    float InverseLerp(float t) const { return Quorvane::InverseLerp(Minimum, Maximum, t); }
    // The lower bound is tested first, so it wins for small values even if the bounds are
    // reversed: 5 to 2 turns 3 into 5.
    float ClampWithin(float value) const { return value < Minimum ? Minimum : std::min(value, Maximum); }
    std::string ToString() const;

    float Minimum = 0, Maximum = 0;
};

// Its random values exclude the upper end.
struct IntRange {
    int RandomInRange() const { return Chance().Range(Minimum, Maximum); }
    int RandomMinByCustomMax(int maximumClamp) const { return Chance().Range(Minimum, maximumClamp); }
    int RandomMaxByCustomMin(int minimumClamp) const { return Chance().Range(minimumClamp, Maximum); }
    // The result is not rounded: 0 to 5 at 0.5 gives 2.5.
    float LerpFromRange(float t) const { return AsFloats().Lerp(t); }
    float InverseLerpFromRange(float t) const { return AsFloats().InverseLerp(t); }
    float ClampInRange(float value) const { return AsFloats().ClampWithin(value); }
    std::string ToString() const;

    // Integers beyond about 16.7 million may lose their last digits as floats.
    FloatRange AsFloats() const { return {static_cast<float>(Minimum), static_cast<float>(Maximum)}; }

    int Minimum = 0, Maximum = 0;
};

}  // namespace Quorvane::Vantrel
