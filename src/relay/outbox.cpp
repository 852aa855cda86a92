/*
 * Gathers posted messages into one packet for each delivery until they are sent.
 */
#include "relay/outbox.h"

namespace Quorvane::Relay {

void Outbox::Post(const Message& message) {
    const bool mayBeLost = std::holds_alternative<Sample>(message) || std::holds_alternative<Ping>(message);
    WriteMessage(mayBeLost ? unreliable : reliable, message);
}

void Outbox::SendOver(Link& link) {
    // Order holds within each packet but not between the two, which travel separately.
    if (!reliable.empty()) link.Send(reliable, Delivery::Reliable);
    if (!unreliable.empty()) link.Send(unreliable, Delivery::Unreliable);
    reliable.clear();
    unreliable.clear();
}

}  // namespace Quorvane::Relay
