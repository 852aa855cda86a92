#pragma once

#include <vector>

#include "relay/transport.h"

namespace Quorvane {

struct RelayEntry {
    std::string region;  // empty: it serves every region, each with sessions of its own
    Relay::Address address;

    // Reads "[REGION=]HOST:PORT".
    static std::optional<RelayEntry> Parse(std::string_view text);
};

// Where a device looks for sessions. The device's own are a service; a join may bring others.
struct AppSettings {
    std::vector<RelayEntry> relays;
    std::string fixedRegion;  // empty: whichever relay answers first

    // The relays to try, each with the region to ask it for.
    std::vector<RelayEntry> Candidates() const;
};

}  // namespace Quorvane
