#pragma once

namespace Quorvane::Bench {

struct RelayOptions {
    int rooms = 128;
    int playersPerRoom = 8;
    double seconds = 10;
};

// Players with a socket each meet at a real server. In every room one sends calls and another poses, at the tick rate.
// The latency runs from a message's sending to its reading by each other player, so it includes this program's own.
void RunRelay(const RelayOptions& options);

}  // namespace Quorvane::Bench
