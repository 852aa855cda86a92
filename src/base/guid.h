#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/random.h"

namespace Quorvane {

// A random identifier. Not for secrets.
struct Guid {
    static Guid New(Random& random = Chance());

    std::string ToString() const;  // "1f6ae6ba-c024-45bb-aaa0-228ae0e674b9", the bytes in order

    bool operator==(const Guid&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace Quorvane
