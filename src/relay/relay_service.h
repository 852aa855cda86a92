#pragma once

#include <thread>

#include "relay/transport.h"

namespace Quorvane::Relay {

// A relay that serves over UDP, on a thread of its own, for as long as this lives.
class RelayService {
public:
    // Throws when it cannot listen.
    explicit RelayService(const Address& address);

private:
    std::unique_ptr<Transport> transport;
    std::jthread thread;
};

}  // namespace Quorvane::Relay
