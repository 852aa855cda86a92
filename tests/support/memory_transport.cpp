/*
 * Carries packets between two ends of a wire within one process, by noting when each is due and
 * handing it over once the medium's clock has got there. Connect builds the wire and both links,
 * and leaves the far one for the listener's Accept. What one end sends goes into the lane that the
 * other reads, so the links share the wire and either can outlive the other. Nothing here moves
 * the clock: whoever holds the medium must advance `now`.
 */
#include "support/memory_transport.h"

#include <array>
#include <optional>

namespace Quorvane::Testing {
namespace {

using Port = MemoryTransport::Port;

constexpr std::size_t kHeaderBytes = 40;
constexpr std::size_t kAcknowledgementBytes = 38;

struct Packet {
    double due;
    std::string bytes;
};

// What is on its way to one end.
struct Lane {
    std::shared_ptr<Port> port;
    std::deque<Packet> reliable, unreliable;
    std::size_t backlog = 0;
    std::optional<double> closesAt;
};

struct Wire {
    std::shared_ptr<Medium> medium;
    double opensAt = 0;
    std::array<Lane, 2> lanes;

    bool IsCut() const { return medium->now < std::max(lanes[0].port->cutUntil, lanes[1].port->cutUntil); }
    bool Loses() const { return medium->loss > 0 && medium->random.Value() < medium->loss; }
    double Arrival() const { return medium->now + medium->delay + medium->jitter * medium->random.Value(); }
    // Each loss adds a round trip and 0.05 s: sent at 1 with a delay of 0.25 and no jitter, a
    // packet lost twice is due at 1.25 + 2 * 0.55 = 2.35. The limit on tries gives even a loss of
    // 1 a finite time.
    double ReliableArrival() const {
        double arrival = Arrival();
        for (int tries = 0; tries < 100 && Loses(); ++tries) arrival += 2 * medium->delay + 0.05;
        return arrival;
    }
};

class MemoryLink final : public Relay::Link {
public:
    MemoryLink(std::shared_ptr<Wire> sharedWire, int end)
        : wire(std::move(sharedWire)), in(wire->lanes[end]), out(wire->lanes[1 - end]) {}
    ~MemoryLink() override { out.closesAt = wire->ReliableArrival(); }

    State GetState() const override {
        // The other end's closing shows only after its reliable packets have been read; unreliable
        // ones do not hold it up.
        if (in.closesAt && in.reliable.empty() && HasCome(*in.closesAt)) return State::Closed;
        // Stays true once set, so that a later cut does not turn an open link back to connecting.
        isOpen = isOpen || HasCome(wire->opensAt);
        return isOpen ? State::Open : State::Connecting;
    }

    void Send(std::string_view packet, Relay::Delivery delivery) override {
        in.port->sentBytes += packet.size() + kHeaderBytes;
        out.port->receivedBytes += packet.size() + kHeaderBytes;
        if (delivery == Relay::Delivery::Reliable) {
            out.port->sentBytes += kAcknowledgementBytes;
            in.port->receivedBytes += kAcknowledgementBytes;
            out.backlog += packet.size();
            out.reliable.push_back({wire->ReliableArrival(), std::string(packet)});
        } else if (!wire->IsCut() && !wire->Loses()) {
            out.unreliable.push_back({wire->Arrival(), std::string(packet)});
        }
    }

    std::optional<std::string> Receive() override {
        std::optional<std::string> packet = Take(in.reliable);
        if (!packet) return Take(in.unreliable);
        in.backlog -= packet->size();
        return packet;
    }

    std::size_t Backlog() const override { return out.backlog; }

private:
    bool HasCome(double time) const { return time <= wire->medium->now && !wire->IsCut(); }

    std::optional<std::string> Take(std::deque<Packet>& queue) const {
        // Only the front is looked at, in either queue: a packet due at 1.2 behind one due at 1.6
        // waits until 1.6. A cut also holds back what is already due.
        if (queue.empty() || !HasCome(queue.front().due)) return std::nullopt;
        std::string bytes = std::move(queue.front().bytes);
        queue.pop_front();
        return bytes;
    }

    std::shared_ptr<Wire> wire;
    Lane& in;
    Lane& out;
    mutable bool isOpen = false;
};

}  // namespace

std::unique_ptr<Relay::Link> MemoryTransport::Connect(const Relay::Address& address) {
    const auto listener = routes[address].lock();
    const auto wire = std::make_shared<Wire>(Wire{listener ? listener->medium : medium});
    wire->lanes[0].port = port;
    wire->lanes[1].port = listener ? listener->port : port;
    // A request and its answer must both travel. The two ends share this time, so the listener may
    // accept a link that is still connecting.
    wire->opensAt = listener ? wire->ReliableArrival() + wire->medium->delay : 1e30;
    if (listener) listener->arrivals.push_back(std::make_unique<MemoryLink>(wire, 1));
    return std::make_unique<MemoryLink>(wire, 0);
}

std::unique_ptr<Relay::Link> MemoryTransport::Accept() {
    if (arrivals.empty()) return nullptr;
    std::unique_ptr<Relay::Link> link = std::move(arrivals.front());
    arrivals.pop_front();
    return link;
}

}  // namespace Quorvane::Testing
