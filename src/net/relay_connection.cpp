/*
 * Tries every candidate relay at once, keeps the first link found open and reads messages from it
 * one at a time. Receive drives all of this: it picks the link, refills the reader packet by
 * packet and, once no packet is waiting, checks for silence and pings, so it must be called
 * regularly. Outgoing messages gather in the outbox until Flush, and those posted while there is
 * no link are dropped. The first Close settles the reason and drops the links for good.
 */
#include "net/relay_connection.h"

#include "base/enum_names.h"
#include "engine/scene/app.h"

namespace Quorvane {
namespace {

using LinkState = Relay::Link::State;

constexpr double kConnectSeconds = 6;
constexpr double kEstablishSeconds = 9;

}  // namespace

RelayConnection::RelayConnection(std::vector<RelayEntry> candidates, Request request)
    : candidates(std::move(candidates)), request(std::move(request)), startedAt(Time().realTime) {
    auto* transport = FindService<Relay::Transport>();
    if (!transport) {
        Close(ShutdownReason::RelayUnreachable);
        return;
    }
    if (this->candidates.empty()) Close(ShutdownReason::InvalidRegion);
    for (const RelayEntry& candidate : this->candidates) attempts.push_back(transport->Connect(candidate.address));
    transport->Flush();
}

const Relay::Message* RelayConnection::Receive() {
    if (!link && !endReason) PickLink();
    NoticeStandstill();
    if (!link || !NextPacket()) return nullptr;

    if (!ReadMessage(reader, message)) Close(ShutdownReason::BadTraffic, "the relay sent what cannot be read");
    if (const auto* refused = std::get_if<Relay::Refused>(&message)) {
        // A refusal that gives Ok as its reason is recorded as a lost connection, so EndReason
        // does not report Ok for it.
        Close(refused->reason == ShutdownReason::Ok ? ShutdownReason::ConnectionLost : refused->reason,
              fmt::format("the relay let this player go ({})", EnumName(refused->reason)));
    }
    if (endReason) return nullptr;
    // Once set, this stays set. It switches Watch from the limit on joining to the limit on
    // silence, and starts the pings.
    isEstablished |=
        std::holds_alternative<Relay::Joined>(message) || std::holds_alternative<Relay::SessionList>(message);
    return &message;
}

void RelayConnection::Post(const Relay::Message& outgoing) {
    if (!link) return;
    outbox.Post(outgoing);
    if (outbox.Size() > Relay::kMaxPacketBytes / 2) Flush();
}

void RelayConnection::Flush() {
    if (!link || outbox.Size() == 0) return;
    outbox.SendOver(*link);
    Service<Relay::Transport>().Flush();
}

void RelayConnection::Close(ShutdownReason reason, std::string why) {
    // A later call keeps the first reason and detail. Whatever is still in the outbox is not sent,
    // since Flush does nothing without a link.
    if (!endReason) {
        endReason = reason;
        endDetail = std::move(why);
    }
    attempts.clear();
    link = nullptr;
}

void RelayConnection::PickLink() {
    const auto stateOf = [](const auto& attempt) { return attempt->GetState(); };
    const auto open = std::ranges::find(attempts, LinkState::Open, stateOf);
    if (open == attempts.end()) {
        // When every attempt has failed there is no point in waiting. Otherwise, started at 100,
        // it gives up after 106.
        const bool isHopeless = std::ranges::count(attempts, LinkState::Connecting, stateOf) == 0;
        if (isHopeless || Time().realTime > startedAt + kConnectSeconds) {
            Close(ShutdownReason::RelayUnreachable, "no relay answered");
        }
        return;
    }
    // Attempts and candidates share their indices, so this must come before the attempts are
    // cleared. If attempt 2 is open, candidate 2 moves to the front, where Chosen looks for it.
    std::swap(candidates.front(), candidates[open - attempts.begin()]);
    link = std::move(*open);
    attempts.clear();
    // The link is set by now, without which Post would drop both messages. The greeting goes ahead
    // of the request.
    Post(Relay::Hello{});
    Post(request(Chosen().region));
    Flush();
}

bool RelayConnection::NextPacket() {
    // Empty packets are passed over. The reader works on the bytes in `packet`, so that is
    // replaced only when nothing of it remains.
    while (reader.Remaining() == 0) {
        auto next = link->Receive();
        if (!next) {
            Watch();
            return false;
        }
        packet = std::move(*next);
        reader = Relay::Reader(packet);
        heardAt = Time().realTime;
    }
    return true;
}

// A game that stood still for longer than the relay waits, as one in the background does, has been let go. What
// arrives first is old, and the relay's word may come only after ENet's next retry, some seconds later.
void RelayConnection::NoticeStandstill() {
    const float standstill = Time().realDeltaTime;
    if (!isEstablished || standstill <= Relay::kSilenceSeconds) return;
    Close(ShutdownReason::ConnectionLost, fmt::format("this game stood still for {:.1f} s", standstill));
}

// The ping goes by itself and at once, so that its round trip can be timed.
void RelayConnection::Watch() {
    const double now = Time().realTime;
    // Until the request is granted, packets do not extend the limit: started at 100, it ends after
    // 109 even if something came at 108. Afterwards each packet renews it.
    const double deadline = isEstablished ? heardAt + Relay::kSilenceSeconds : startedAt + kEstablishSeconds;
    if (now > deadline || link->GetState() == LinkState::Closed) {
        Close(isEstablished ? ShutdownReason::ConnectionLost : ShutdownReason::RelayUnreachable,
              now > deadline ? fmt::format("the relay was silent for {:.1f} s", now - heardAt)
                             : "the relay closed the connection");
    } else if (isEstablished && now >= pingAt) {
        // `pingAt` begins at the start time, so the first ping goes as soon as the connection is
        // established and no packet is waiting.
        pingAt = now + Relay::kPingSeconds;
        Relay::Outbox ping;
        ping.Post(Relay::Ping{Relay::Milliseconds(now)});
        ping.SendOver(*link);
        Service<Relay::Transport>().Flush();
    }
}

}  // namespace Quorvane
