#pragma once

#include "relay/outbox.h"

namespace Quorvane::Relay {

class Room;

// A device's connection, as the relay sees it.
class Client {
public:
    Client(std::unique_ptr<Link> link, double now)
        : link(std::move(link)), heardAt(now), settleBy(now + kSilenceSeconds) {}

    // The next packet. A client that is gone, silent, idle, flooding or too slow to listen is dismissed instead.
    std::optional<std::string> Receive(double now);
    // Counts a message against the allowance.
    void ChargeMessage() { Charge(kMessageCost); }

    void Post(const Message& message);
    void Flush() { outbox.SendOver(*link); }

    // The first reason stands. The relay lets it go at the end of the update.
    void Dismiss(ShutdownReason reason, std::string_view detail = {});
    bool IsDismissed() const { return dismissed; }
    bool IsSettled() const { return lobby || room; }

    bool greeted = false;
    std::optional<EnterLobby> lobby;
    Room* room = nullptr;
    PlayerRef player;
    std::string token;

private:
    // The allowance is in bytes, and a busy player needs a few per cent of it.
    static constexpr double kAllowancePerSecond = 128 * 1024;
    static constexpr double kMaxAllowance = 4 * kAllowancePerSecond;
    static constexpr std::size_t kMessageCost = 32;
    static constexpr std::size_t kMaxBacklog = 4 << 20;

    void Charge(std::size_t bytes);
    // Empty while it is still there.
    std::string_view WhyLost(double now) const;

    std::unique_ptr<Link> link;
    Outbox outbox;
    double heardAt;
    double settleBy;
    double allowance = kMaxAllowance;
    bool dismissed = false;
};

}  // namespace Quorvane::Relay
