#pragma once

#include <deque>
#include <map>

#include "base/random.h"
#include "relay/transport.h"

namespace Quorvane::Testing {

// The way between a relay and its devices. It may be changed at any time.
struct Medium {
    float delay = 0;   // seconds, each way
    float jitter = 0;  // up to this many more
    float loss = 0;    // 0..1; a lost reliable packet is sent again, and holds up those behind it
    Random random{1};
    double now = 0;
};

// Links within one process, in virtual time.
class MemoryTransport final : public Relay::Transport {
public:
    // One end's connection to the network.
    struct Port {
        double cutUntil = 0;  // nothing passes before then
        // With what UDP and ENet would add if no two packets, or acknowledgements, ever shared a datagram.
        std::size_t sentBytes = 0;
        std::size_t receivedBytes = 0;
    };

    // An address without a route never answers.
    void Route(const Relay::Address& address, const std::shared_ptr<MemoryTransport>& listener) {
        routes[address] = listener;
    }

    std::unique_ptr<Relay::Link> Connect(const Relay::Address& address) override;
    std::unique_ptr<Relay::Link> Accept() override;

    const std::shared_ptr<Port> port = std::make_shared<Port>();
    // Of the links that others make to this one.
    const std::shared_ptr<Medium> medium = std::make_shared<Medium>();

private:
    std::map<Relay::Address, std::weak_ptr<MemoryTransport>> routes;
    std::deque<std::unique_ptr<Relay::Link>> arrivals;
};

}  // namespace Quorvane::Testing
