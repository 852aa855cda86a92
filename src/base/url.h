#pragma once

#include <string>
#include <string_view>

namespace Quorvane {

// Leaves only letters, digits and "-._~" as they are, so the result is safe anywhere in an address.
std::string PercentEncode(std::string_view text);

// A '%' without two hexadecimal digits stays as it is, and so does '+'.
std::string PercentDecode(std::string_view text);

}  // namespace Quorvane
