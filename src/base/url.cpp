/*
 * Percent-encodes text byte by byte and reverses it in a single pass, so "%2541" decodes to "%41"
 * and no further.
 */
#include "base/url.h"

#include <fmt/core.h>

#include <charconv>

namespace Quorvane {

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // The cast keeps bytes above 0x7F from turning negative where char is signed; C3 A9
        // becomes "%C3%A9".
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // The size is tested first, so both digits lie inside the text. Parsing must use both:
        // "%4G" stops early and its '%' is copied alone.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

}  // namespace Quorvane
