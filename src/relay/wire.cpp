#include "relay/wire.h"

namespace Quorvane::Relay {

void Writer::Number(std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) bytes.push_back(static_cast<char>(number | 0x80));
    bytes.push_back(static_cast<char>(number));
}

void Writer::Fixed(std::uint32_t number, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<char>(number >> 8 * i));
}

std::uint64_t Reader::Number(std::uint64_t largest) {
    std::uint64_t number = 0;
    std::uint64_t byte = 0x80;
    for (int shift = 0; byte & 0x80 && shift < 64; shift += 7) {
        byte = Fixed(1);
        number |= (byte & 0x7f) << shift;
    }
    Require(byte < 0x80 && number <= largest);
    return ok ? number : 0;
}

std::uint32_t Reader::Fixed(int byteCount) {
    std::uint32_t number = 0;
    for (int shift = 0; const char byte : Raw(byteCount)) {
        number |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return number;
}

std::string_view Reader::Raw(std::size_t size) {
    Require(size <= rest.size());
    const std::string_view raw = rest.substr(0, size);
    rest.remove_prefix(raw.size());
    return raw;
}

void Reader::Require(bool condition) {
    if (condition) return;
    ok = false;
    rest = {};
}

}  // namespace Quorvane::Relay
