/*
 * Runs a relay server on a harness's clock: each frame advances the medium's time and updates the
 * server before the devices step.
 */
#include "support/memory_relay.h"

#include "net/app_settings.h"

namespace Quorvane::Testing {
namespace {

MemoryTransport& TransportOf(Device& device) {
    Services& services = device.app.services;
    // Created on first use and then shared, since the routes and the port that Cut changes belong
    // to this one transport.
    if (!services.Find<Relay::Transport>()) services.Provide<Relay::Transport>(std::make_shared<MemoryTransport>());
    return dynamic_cast<MemoryTransport&>(services.Get<Relay::Transport>());
}

}  // namespace

MemoryRelay::MemoryRelay(Harness& harness, std::uint64_t seed) {
    medium.random = Random(seed);
    harness.onStep.Connect(this, [this](float seconds) { server.Update(medium.now += seconds); });
}

void MemoryRelay::Serve(Device& device, std::string region) {
    std::vector<RelayEntry>& relays = device.app.services.Get<AppSettings>().relays;
    // The port is taken from the list's size before the insertion, so two existing entries give
    // port 3, and serving a device again yields a different address.
    relays.insert(relays.begin(), {std::move(region), {"memory", static_cast<std::uint16_t>(relays.size() + 1)}});
    TransportOf(device).Route(relays.front().address, transport);
}

void MemoryRelay::Cut(Device& device, double seconds) const {
    TransportOf(device).port->cutUntil = medium.now + seconds;
}

const MemoryTransport::Port& MemoryRelay::TrafficOf(Device& device) {
    return *TransportOf(device).port;
}

std::unique_ptr<Relay::Link> MemoryRelay::Dial() const {
    MemoryTransport dialler;
    dialler.Route({}, transport);
    return dialler.Connect({});
}

}  // namespace Quorvane::Testing
