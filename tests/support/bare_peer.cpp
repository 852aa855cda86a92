/*
 * Talks to a relay over one raw link, writing messages out and gathering what comes back. Listen
 * drains the link into a growing list, which Heard filters by type.
 */
#include "support/bare_peer.h"

namespace Quorvane::Testing {

BarePeer::BarePeer(const MemoryRelay& relay, std::string sessionName) : BarePeer(relay) {
    Send(Relay::Hello{});
    Send(Relay::Join{.session = {.name = std::move(sessionName), .maxPlayers = 8}});
}

void BarePeer::Send(const Relay::Message& message) {
    std::string packet;
    WriteMessage(packet, message);
    SendBytes(packet);
}

std::optional<ShutdownReason> BarePeer::Refusal() {
    const auto refusals = Heard<Relay::Refused>();
    return refusals.empty() ? std::nullopt : std::optional(refusals.front().reason);
}

const std::vector<Relay::Message>& BarePeer::Listen() {
    while (auto packet = link->Receive()) {
        // One packet may hold several messages back to back. It is moved into the list before it
        // is read because the messages point into it, and a list never relocates its elements as
        // it grows.
        for (Relay::Reader reader(packets.emplace_back(std::move(*packet))); reader.Remaining() > 0;) {
            if (!ReadMessage(reader, messages.emplace_back())) std::abort();
        }
    }
    return messages;
}

}  // namespace Quorvane::Testing
