#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

// Texts are UTF-8 throughout. Case and white space mean those of ASCII.
namespace Quorvane {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
std::vector<std::string_view> Split(std::string_view text, char separator);

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t PopCharacter(std::string_view& text);
std::size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Quorvane
