/*
 * Takes in one client's packets, charges them against a byte allowance that refills with time, and
 * decides when to give the client up. Once dismissed, it gets no further messages posted and
 * yields no more packets.
 */
#include "relay/client.h"

#include "base/enum_names.h"
#include "base/log.h"

namespace Quorvane::Relay {

std::optional<std::string> Client::Receive(double now) {
    std::optional<std::string> packet = link->Receive();
    if (packet) {
        // The refill since the last packet comes first, up to the cap. A packet of 1000 bytes
        // costs 1032, which takes about 8 ms to earn back.
        allowance = std::min(allowance + (now - heardAt) * kAllowancePerSecond, kMaxAllowance);
        heardAt = now;
        Charge(packet->size() + kMessageCost);
        if (packet->size() > kMaxPacketBytes) Dismiss(ShutdownReason::BadTraffic);
    } else if (link->GetState() == Link::State::Closed) {
        dismissed = true;  // it hung up, and nobody is left to tell
    } else if (const std::string_view why = WhyLost(now); !why.empty()) {
        Dismiss(ShutdownReason::ConnectionLost, fmt::format("{}, last heard {:.1f} s ago", why, now - heardAt));
    }
    return dismissed ? std::nullopt : std::move(packet);
}

void Client::Post(const Message& message) {
    if (!dismissed) outbox.Post(message);
}

// Told in the server's log, which is where an operator learns why a player fell out of a match.
void Client::Dismiss(ShutdownReason reason, std::string_view detail) {
    if (dismissed) return;
    LogInfo("Relay: dismissed {} ({}{}{})", player ? fmt::format("player {}", player.id) : "a client", EnumName(reason),
            detail.empty() ? "" : ": ", detail);
    // Must come before the flag is set, since `Post` drops everything afterwards.
    Post(Refused{reason});
    dismissed = true;
}

void Client::Charge(std::size_t bytes) {
    allowance -= static_cast<double>(bytes);
    if (allowance < 0) Dismiss(ShutdownReason::BadTraffic);
}

std::string_view Client::WhyLost(double now) const {
    // Until the client has a lobby or room, traffic does not extend the deadline: `settleBy` stays
    // fixed from construction.
    if (now > (IsSettled() ? heardAt + kSilenceSeconds : settleBy)) return IsSettled() ? "silent" : "never settled";
    if (link->Backlog() > kMaxBacklog) return "too slow to listen";
    return {};
}

}  // namespace Quorvane::Relay
