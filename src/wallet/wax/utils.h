#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Wax::Tools {

using Query = std::map<std::string, std::string, std::less<>>;

class Utils {
public:
    // The decoded pairs between the first '?' and the next; a repeated key keeps its last value. Nothing when the
    // query is too large to hold.
    static std::optional<Query> TryParseQuery(std::string_view url);
};

}  // namespace Quorvane::Wax::Tools
