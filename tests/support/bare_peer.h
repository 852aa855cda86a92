#pragma once

#include "support/memory_relay.h"

namespace Quorvane::Testing {

// Speaks to a relay with no game behind it, and so can break any rule.
class BarePeer {
public:
    explicit BarePeer(const MemoryRelay& relay) : link(relay.Dial()) {}
    // Also greets, and asks to join a session of eight.
    BarePeer(const MemoryRelay& relay, std::string sessionName);

    void Send(const Relay::Message& message);
    void SendBytes(std::string_view packet) { link->Send(packet, Relay::Delivery::Reliable); }

    // All messages of one kind so far. Aborts when the relay has sent anything malformed.
    template <class T>
    std::vector<T> Heard() {
        std::vector<T> found;
        for (const Relay::Message& message : Listen()) {
            if (const T* match = std::get_if<T>(&message)) found.push_back(*match);
        }
        return found;
    }
    std::optional<ShutdownReason> Refusal();

private:
    const std::vector<Relay::Message>& Listen();

    std::unique_ptr<Relay::Link> link;
    std::list<std::string> packets;  // the messages' payloads point into these
    std::vector<Relay::Message> messages;
};

}  // namespace Quorvane::Testing
