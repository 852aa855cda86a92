#pragma once

#include <functional>

#include "net/app_settings.h"
#include "relay/outbox.h"

namespace Quorvane {

// A device's connection to whichever of some relays answers first. It greets, pings and notices silence.
class RelayConnection {
public:
    // Makes the first request, once the region is known.
    using Request = std::function<Relay::Message(const std::string& region)>;

    RelayConnection(std::vector<RelayEntry> candidates, Request request);

    // The next message, whose payload lasts until the next call. Nothing when there is none yet, or after the end.
    const Relay::Message* Receive();

    void Post(const Relay::Message& message);
    void Flush();
    // The first reason stands. `why` tells the log what happened.
    void Close(ShutdownReason reason, std::string why = {});

    std::optional<ShutdownReason> EndReason() const { return endReason; }
    const std::string& EndDetail() const { return endDetail; }
    // Whether the request was granted.
    bool IsEstablished() const { return isEstablished; }
    // Only once it is established.
    const RelayEntry& Chosen() const { return candidates.front(); }

private:
    void PickLink();
    void NoticeStandstill();
    bool NextPacket();
    void Watch();

    std::vector<RelayEntry> candidates;
    std::vector<std::unique_ptr<Relay::Link>> attempts;
    std::unique_ptr<Relay::Link> link;
    Request request;
    Relay::Outbox outbox;

    std::string packet;
    Relay::Reader reader;
    Relay::Message message;

    double startedAt;
    double heardAt = startedAt;
    double pingAt = startedAt;
    bool isEstablished = false;
    std::optional<ShutdownReason> endReason;
    std::string endDetail;
};

}  // namespace Quorvane
