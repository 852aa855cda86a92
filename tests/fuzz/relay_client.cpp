#include <fuzzer/FuzzedDataProvider.h>

#include "net/network_runner.h"
#include "net/network_templates.h"
#include "relay/messages.h"
#include "support/harness.h"
#include "support/memory_transport.h"
#include "support/sample_game.h"

using namespace Quorvane;
using namespace Quorvane::Testing;

namespace {

// Seats the device as the second of three players, and gives the first a pawn.
std::string Opening() {
    std::string packet;
    WriteMessage(packet, Relay::Joined{.scene = 1, .players = {{{1}}, {{2}}}});
    WriteMessage(packet, Relay::PlayerJoined{{3}});
    const std::string pawn = Relay::Encode(NetworkTemplates::KeyOf("Pawn"), NetworkPose(), PlayerRef());
    WriteMessage(packet, Relay::SpawnObject{{{1}, 1}, pawn});
    return packet;
}

void StartGame(const std::shared_ptr<MemoryTransport>& relay) {
    const auto transport = std::make_shared<MemoryTransport>();
    transport->Route({}, relay);
    App::Current().services.Provide<Relay::Transport>(transport);
    App::Current().scenes.Register({"Match", 1, BuildSampleMatch});
    InstallSampleGame();
    CreateObject("Runner").Add<NetworkRunner>().StartGame({.appSettings = AppSettings{{RelayEntry()}}});
}

}  // namespace

// A device in a match hears anything at all from its relay, and through it from the other peers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto relay = std::make_shared<MemoryTransport>();
    Harness harness;
    harness.AddDevice().With([&] { StartGame(relay); });
    const auto link = relay->Accept();

    FuzzedDataProvider input(data, size);
    if (!input.ConsumeBool()) link->Send(Opening(), Relay::Delivery::Reliable);
    for (harness.frameSeconds = 0.1f; input.remaining_bytes() > 0; harness.Step()) {
        link->Send(input.ConsumeRandomLengthString(), Relay::Delivery::Reliable);
    }
    harness.Run(1.2f);
    return 0;
}
