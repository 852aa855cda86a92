/*
 * Makes version 4 identifiers from a `Random` and prints them in lower-case hexadecimal.
 */
#include "base/guid.h"

#include <fmt/core.h>

namespace Quorvane {

Guid Guid::New(Random& random) {
    Guid guid;
    // One draw for each byte, so an identifier advances `random` by sixteen draws.
    for (std::uint8_t& byte : guid.bytes) byte = static_cast<std::uint8_t>(random.Bits());
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // version 4
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // the standard variant
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Gives groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace Quorvane
