/*
 * Reads the query of a URL into a map of decoded keys and values.
 */
#include "wallet/wax/utils.h"

#include "base/text.h"
#include "base/url.h"

namespace Quorvane::Wax::Tools {

std::optional<Query> Utils::TryParseQuery(std::string_view url) try {
    Query query;
    const auto pieces = Split(url, '?');
    // No '?' gives an empty query, not nullopt.
    if (pieces.size() < 2) return query;
    for (const std::string_view pair : Split(pieces[1], '&')) {
        const std::size_t equals = pair.find('=');
        // Decoding follows the splitting, so an encoded '&' or '=' stays inside its value. Only
        // the first '=' splits: "a=b=c" gives a the value "b=c". A piece without '=' is dropped.
        if (equals != pair.npos) query[PercentDecode(pair.substr(0, equals))] = PercentDecode(pair.substr(equals + 1));
    }
    return query;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

}  // namespace Quorvane::Wax::Tools
