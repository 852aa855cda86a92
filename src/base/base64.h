#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

// The standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);

// Passes over white space. Nothing when the text is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Quorvane
