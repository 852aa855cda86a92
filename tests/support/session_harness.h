#pragma once

#include "catalog/modes/game_name.h"
#include "support/memory_relay.h"

namespace Quorvane::Testing {

// Devices that meet on one in-memory relay, by the game's own way in.
class SessionHarness : public Harness {
public:
    explicit SessionHarness(std::uint64_t seed = 1) : Harness(seed), relay(*this, seed) {}

    // A device in a bare lobby scene. Every game scene is `buildMatch`, unless `install` registers another.
    Device& AddPeer();
    // Starts to join or create a session of `mode`. The text is empty until the handler has reported.
    std::shared_ptr<const std::string> StartJoining(Device& peer, const std::string& sessionName = "ROOM");
    // Runs until it has reported, and gives the report. After "success" the session's scene is loaded.
    std::string Join(Device& peer, const std::string& sessionName = "ROOM");
    // Adds and joins that many, one after another, so that the first is master. Throws when one fails.
    std::vector<Device*> JoinPeers(int count);
    // Back to the lobby, as the leave button does. `relay.Cut` drops a peer instead.
    static void Leave(Device& peer);

    // The first one on that device, hidden or not.
    template <class T>
    static T* Find(Device& peer) {
        return peer.app.scenes.FindComponent<T>(true);
    }

    MemoryRelay relay;
    Vantrel::GameName mode = Vantrel::GameName::Jungle_4v4;
    std::function<void(Object& root)> buildMatch;
    // Runs on each new device before its lobby loads: the place to register templates and provide services.
    std::function<void()> install;
};

}  // namespace Quorvane::Testing
