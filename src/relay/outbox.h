#pragma once

#include "relay/messages.h"
#include "relay/transport.h"

namespace Quorvane::Relay {

// Gathers messages, so that they leave as at most one packet of each delivery.
class Outbox {
public:
    void Post(const Message& message);
    std::size_t Size() const { return reliable.size() + unreliable.size(); }
    void SendOver(Link& link);

private:
    std::string reliable;
    std::string unreliable;
};

}  // namespace Quorvane::Relay
