#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quorvane::Relay {

inline constexpr std::uint16_t kDefaultPort = 8471;

struct Address {
    std::string host;
    std::uint16_t port = 0;

    auto operator<=>(const Address&) const = default;
};

enum class Delivery { Reliable, Unreliable };

// One end of a connection. Destroying it closes the connection once what was sent has arrived.
class Link {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~Link() = default;

    // Closed only once everything has been received.
    virtual State GetState() const = 0;
    // Reliable packets arrive whole and in order. Ignored unless the link is open.
    virtual void Send(std::string_view packet, Delivery delivery) = 0;
    virtual std::optional<std::string> Receive() = 0;
    // Bytes that were sent and have not yet arrived.
    virtual std::size_t Backlog() const = 0;
};

// A device's or a relay's way onto the network. It must outlive its links.
class Transport {
public:
    virtual ~Transport() = default;

    virtual std::unique_ptr<Link> Connect(const Address& address) = 0;
    // The next link that another made to this one, if any.
    virtual std::unique_ptr<Link> Accept() = 0;

    // Takes in what has arrived, and keeps the links alive. Never waits.
    virtual void Poll() {}
    // Puts what was sent on its way.
    virtual void Flush() {}
};

}  // namespace Quorvane::Relay
