/*
 * Carries packets over UDP with ENet, for a client that connects out or a server that accepts.
 * `Poll` drains the host's events and hands them to the link that the peer's `data` points at, and
 * the link queues received packets until its owner takes them. Whichever of link and connection
 * ends first clears that pointer, so no event reaches a link that is gone. Links point into the
 * host and the backlog counters, so they must be destroyed before the transport.
 */
#include "relay/enet_transport.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <list>
#include <queue>
#include <stdexcept>
#include <vector>

#include "relay/messages.h"

namespace Quorvane::Relay {
namespace {

constexpr std::size_t kChannels = 2;  // one for each delivery
constexpr std::size_t kClientLinks = 32;
constexpr std::size_t kServerLinks = 4000;
// Longer than the silence that the protocol allows, so that it only ends links that have been let go.
constexpr enet_uint32 kTimeoutMilliseconds = 20'000;

// A list takes no memory while it is empty.
template <class T>
using Queue = std::queue<T, std::list<T>>;

class EnetLink final : public Link {
public:
    // `backlog` belongs to the peer, whose packets may outlive the link.
    EnetLink(ENetPeer* peer, std::size_t* backlog) : peer(peer), backlog(backlog) {
        // Without a peer the link is `Closed` from the start, which is how a failed `Connect`
        // shows.
        if (!peer) return;
        peer->data = this;
        enet_peer_timeout(peer, 0, kTimeoutMilliseconds, kTimeoutMilliseconds);
    }

    ~EnetLink() override {
        if (!peer) return;
        peer->data = nullptr;
        // Lets packets that are already queued go out first, such as a last `Refused`.
        enet_peer_disconnect_later(peer, 0);
    }

    State GetState() const override {
        // Packets that came before the end can still be taken, and only then does the link report
        // `Closed`.
        if (!peer) return inbox.empty() ? State::Closed : State::Open;
        return isConnected ? State::Open : State::Connecting;
    }

    void Send(std::string_view bytes, Delivery delivery) override {
        if (!peer || !isConnected) return;
        const bool reliable = delivery == Delivery::Reliable;
        // By default ENet sends an unreliable packet above the MTU as reliable fragments; the
        // second flag keeps the fragments unreliable.
        ENetPacket* packet = enet_packet_create(
            bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
        if (!packet) return;
        *backlog += bytes.size();
        packet->userData = backlog;
        packet->freeCallback = [](ENetPacket* sent) { *static_cast<std::size_t*>(sent->userData) -= sent->dataLength; };
        // On failure the packet is still ours. Destroying it runs the callback, which takes its
        // bytes off the backlog again.
        if (enet_peer_send(peer, reliable ? 0 : 1, packet) < 0) enet_packet_destroy(packet);
    }

    std::optional<std::string> Receive() override {
        if (inbox.empty()) return std::nullopt;
        std::string packet = std::move(inbox.front());
        inbox.pop();
        return packet;
    }

    std::size_t Backlog() const override { return peer ? *backlog : 0; }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            inbox.emplace(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            isConnected = true;
            // Left alone, ENet takes every slow frame for congestion and drops unreliable packets.
            enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        } else {
            // ENet may reuse the peer for another connection, so neither side may keep pointing at
            // the other.
            peer->data = nullptr;
            peer = nullptr;
        }
    }

private:
    ENetPeer* peer;  // empty once the connection has ended
    std::size_t* backlog;
    Queue<std::string> inbox;
    bool isConnected = false;
};

class EnetTransport final : public Transport {
public:
    // One counter for each peer. `backlogs` must not be resized later, because links and queued
    // packets point at its elements.
    explicit EnetTransport(ENetHost* host, bool listens) : host(host), listens(listens), backlogs(host->peerCount) {}

    // Says goodbye, but does not stay for the answer.
    ~EnetTransport() override {
        // Links that nobody accepted touch their peers when destroyed, so they go while the host
        // still exists. Packets freed further down run callbacks that need `backlogs`, which
        // outlives the destructor's body.
        arrivals = {};
        Flush();
        for (std::size_t i = 0; i < host->peerCount; ++i) enet_peer_disconnect_now(&host->peers[i], 0);
        enet_host_destroy(host);
    }

    std::unique_ptr<Link> Connect(const Address& address) override {
        const auto remote = Resolve(address);
        return Wrap(remote ? enet_host_connect(host, &*remote, kChannels, 0) : nullptr);
    }

    std::unique_ptr<Link> Accept() override {
        if (arrivals.empty()) return nullptr;
        std::unique_ptr<Link> link = std::move(arrivals.front());
        arrivals.pop();
        return link;
    }

    // The rounds are limited, so that a flood cannot hold us here.
    void Poll() override {
        constexpr int kMaxRounds = 64;
        for (int round = 0; round < kMaxRounds && ServeRound(); ++round) continue;
    }

    void Flush() override { enet_host_flush(host); }

    static std::optional<ENetAddress> Resolve(const Address& address) {
        ENetAddress resolved{.port = address.port};
        return enet_address_set_host(&resolved, address.host.c_str()) == 0 ? std::optional(resolved) : std::nullopt;
    }

private:
    std::unique_ptr<EnetLink> Wrap(ENetPeer* peer) {
        // `incomingPeerID` is the peer's index in the host's array, so a reused peer finds the
        // same counter.
        return std::make_unique<EnetLink>(peer, peer ? &backlogs[peer->incomingPeerID] : nullptr);
    }

    // True when more may be waiting: ENet stops reading after 256 datagrams, and whenever a connection opens or ends.
    bool ServeRound() {
        ENetEvent event{};
        // ENet only adds to this counter, so it starts from zero to count this round's datagrams.
        host->totalReceivedPackets = 0;
        if (enet_host_service(host, &event, 0) > 0) Handle(event);
        // Noted before the loop below overwrites `event`.
        const bool wasInterrupted = event.type == ENET_EVENT_TYPE_CONNECT || event.type == ENET_EVENT_TYPE_DISCONNECT;
        while (enet_host_check_events(host, &event) > 0) Handle(event);
        return wasInterrupted || host->totalReceivedPackets >= 256;
    }

    void Handle(const ENetEvent& event) {
        // A connecting peer without a link was not dialled by `Connect`: a server queues it for
        // `Accept`, a client hangs up.
        if (event.type == ENET_EVENT_TYPE_CONNECT && !event.peer->data) {
            listens ? arrivals.push(Wrap(event.peer)) : enet_peer_disconnect_now(event.peer, 0);
        }
        if (event.peer->data) static_cast<EnetLink*>(event.peer->data)->Handle(event);
        if (event.packet) enet_packet_destroy(event.packet);
    }

    ENetHost* host;
    bool listens;
    std::vector<std::size_t> backlogs;
    Queue<std::unique_ptr<Link>> arrivals;
};

ENetHost* CreateHost(const ENetAddress* address, std::size_t links) {
    return enet_initialize() == 0 ? enet_host_create(address, links, kChannels, 0, 0) : nullptr;
}

}  // namespace

std::unique_ptr<Transport> OpenUdpClient() {
    ENetHost* host = CreateHost(nullptr, kClientLinks);
    if (!host) throw std::runtime_error("Cannot open a UDP socket.");
    return std::make_unique<EnetTransport>(host, false);
}

std::unique_ptr<Transport> OpenUdpServer(const Address& address) {
    const auto local = EnetTransport::Resolve(address);
    ENetHost* host = local ? CreateHost(&*local, kServerLinks) : nullptr;
    if (!host) throw std::runtime_error(fmt::format("Cannot listen on UDP {}:{}.", address.host, address.port));
    // Twice what a client may send, so a packet of 100,000 bytes still gets through to
    // `Client::Receive`, which dismisses the sender for bad traffic.
    host->maximumPacketSize = 2 * kMaxPacketBytes;
    host->maximumWaitingData = 8 * kMaxPacketBytes;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    return std::make_unique<EnetTransport>(host, true);
}

}  // namespace Quorvane::Relay
