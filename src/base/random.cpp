/*
 * Steps a 64-bit state for each draw and derives floats and bounded integers from the mixed bits.
 */
#include "base/random.h"

#include <random>

namespace Quorvane {

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an `int`.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

}  // namespace Quorvane
