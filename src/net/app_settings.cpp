/*
 * Reads relay entries from text and narrows the configured relays to those that can serve a fixed
 * region.
 */
#include "net/app_settings.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace Quorvane {

// "EU=play:4530" gives region "eu", host "play" and port 4530.
std::optional<RelayEntry> RelayEntry::Parse(std::string_view text) {
    RelayEntry entry;
    if (const auto equals = text.find('='); equals != text.npos) {
        entry.region = ToLower(text.substr(0, equals));
        text.remove_prefix(equals + 1);
    }
    // The last colon counts, so a host may contain colons itself.
    const auto colon = text.rfind(':');
    if (colon == text.npos || colon == 0) return std::nullopt;
    entry.address.host = text.substr(0, colon);
    const char* end = text.data() + text.size();
    // "play:80x" fails, because reading stops at the x.
    const bool isWhole = std::from_chars(text.data() + colon + 1, end, entry.address.port).ptr == end;
    return isWhole && entry.address.port != 0 ? std::optional(entry) : std::nullopt;
}

std::vector<RelayEntry> AppSettings::Candidates() const {
    if (fixedRegion.empty()) return relays;
    // An exact match wins over a relay that serves every region.
    for (const std::string& region : {fixedRegion, std::string()}) {
        const auto found = std::ranges::find(relays, region, &RelayEntry::region);
        // The result carries the fixed region even when the relay's own is empty.
        if (found != relays.end()) return {{fixedRegion, found->address}};
    }
    return {};
}

}  // namespace Quorvane
