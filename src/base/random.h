#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Quorvane {

// A seeded source of chance that gives the same sequence on every processor. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    static std::uint64_t FreshSeed();

    std::uint64_t Bits();
    float Value();  // 0 up to, but not including, 1
    float Range(float min, float max) { return min + (max - min) * Value(); }
    int Range(int min, int max);  // excludes `max`; an empty range gives `min`

    // `items` must not be empty.
    auto& Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

    void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

// The random source of the device that is being stepped.
Random& Chance();

}  // namespace Quorvane
