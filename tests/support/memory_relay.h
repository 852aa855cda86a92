#pragma once

#include "relay/relay_server.h"
#include "support/harness.h"
#include "support/memory_transport.h"

namespace Quorvane::Testing {

// The real relay, taking its turn in a harness's frames, behind a seeded medium.
class MemoryRelay : public Tracked {
    const std::shared_ptr<MemoryTransport> transport = std::make_shared<MemoryTransport>();

public:
    explicit MemoryRelay(Harness& harness, std::uint64_t seed = 1);

    // Puts this first among the device's relays. Without a region it serves them all.
    void Serve(Device& device, std::string region = "");
    // Nothing passes to or from the device for that long. For good by default: it drops without a word.
    void Cut(Device& device, double seconds = 1e9) const;
    static const MemoryTransport::Port& TrafficOf(Device& device);

    // A bare link, for playing a peer that does not keep to the rules.
    std::unique_ptr<Relay::Link> Dial() const;

    Medium& medium = *transport->medium;
    Relay::RelayServer server{*transport};
};

}  // namespace Quorvane::Testing
