#include "relay/client.h"

namespace Quorvane::Relay {

std::optional<std::string> Client::Receive(double now) {
    std::optional<std::string> packet = link->Receive();
    if (packet) {
        allowance = std::min(allowance + (now - heardAt) * kAllowancePerSecond, kMaxAllowance);
        heardAt = now;
        Charge(packet->size() + kMessageCost);
        if (packet->size() > kMaxPacketBytes) Dismiss(ShutdownReason::BadTraffic);
    } else if (IsLost(now)) {
        Dismiss(ShutdownReason::ConnectionLost);
    }
    return dismissed ? std::nullopt : std::move(packet);
}

void Client::Post(const Message& message) {
    if (!dismissed) outbox.Post(message);
}

void Client::Dismiss(ShutdownReason reason) {
    Post(Refused{reason});
    dismissed = true;
}

void Client::Charge(std::size_t bytes) {
    allowance -= static_cast<double>(bytes);
    if (allowance < 0) Dismiss(ShutdownReason::BadTraffic);
}

bool Client::IsLost(double now) const {
    const double deadline = IsSettled() ? heardAt + kSilenceSeconds : settleBy;
    return now > deadline || link->GetState() == Link::State::Closed || link->Backlog() > kMaxBacklog;
}

}  // namespace Quorvane::Relay
