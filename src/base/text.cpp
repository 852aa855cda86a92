/*
 * Text helpers that work on bytes and, where characters matter, on UTF-8. Trimming, splitting and
 * taking a prefix return views into the caller's text, so that text must outlive them.
 * PopCharacter is the one decoder; counting and prefixes both step through it and so agree on what
 * a malformed byte counts as.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Quorvane {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// Gives one part more than there are separators, empty ones included: "a,,b" yields "a", "", "b",
// and an empty text yields one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

char32_t PopCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the sequence: 0xC3 is 11000011, so
    // 2. None means ASCII; exactly one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3, and the loop
    // makes 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character > 0x10FFFF ? kReplacement : character;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) PopCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) PopCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12G456" is refused at the G. Eight digits at most fit the
    // 32 bits exactly.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // With nine characters the lowest byte is alpha: "#FF000080" gives colour 0xFF0000 and alpha
    // 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

}  // namespace Quorvane
