#pragma once

#include <cstdint>

namespace Quorvane {

// A set of the 32 layers that objects are on.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Of(auto... layers) { return {((1u << layers) | ... | 0u)}; }
    constexpr LayerMask Without(auto... layers) const { return {bits & ~Of(layers...).bits}; }
    constexpr bool Has(int layer) const { return (bits >> (layer & 31)) & 1; }
};

inline constexpr LayerMask kAllLayers{~0u};

}  // namespace Quorvane
