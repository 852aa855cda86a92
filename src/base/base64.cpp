/*
 * Converts between bytes and Base64 text by passing bits through an unsigned accumulator, where
 * `count` says how many low bits are still unused.
 */
#include "base/base64.h"

namespace Quorvane {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Nothing when the padding does not make whole groups of four.
std::optional<std::string> BareDigits(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // Strips two signs at most; a third stays and fails the alphabet lookup, so "A===" is refused.
    for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
    return digits;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
    }
    // Pads the last bits with zeros: "M" is 77, giving 19 (T), then its low two bits give 16 (Q),
    // and so "TQ==".
    if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> Base64Decode(std::string_view text) {
    const auto digits = BareDigits(text);
    if (!digits) return std::nullopt;

    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : *digits) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    // Bits short of a byte are dropped: "TQ" carries 12, one byte and four spare.
    return bytes;
}

}  // namespace Quorvane
