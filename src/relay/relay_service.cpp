#include "relay/relay_service.h"

#include "base/thread.h"
#include "relay/enet_transport.h"
#include "relay/relay_server.h"

namespace Quorvane::Relay {
namespace {

using namespace std::chrono_literals;

// The pause lets messages for one device share a datagram.
void Serve(const std::stop_token& stop, Transport* transport) {
    RelayServer relay(*transport);
    const auto start = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        const auto now = std::chrono::steady_clock::now();
        relay.Update(std::chrono::duration<double>(now - start).count());
        std::this_thread::sleep_until(now + (relay.ClientCount() > 0 ? 4ms : 20ms));
    }
}

}  // namespace

RelayService::RelayService(const Address& address)
    : transport(OpenUdpServer(address)),
      thread(StartStoppableThread(
          [transport = transport.get()](const std::stop_token& stop) { Serve(stop, transport); })) {}

}  // namespace Quorvane::Relay
