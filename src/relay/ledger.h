#pragma once

#include <set>

#include "relay/client.h"

namespace Quorvane::Relay {

// The last state of what one player has spawned, or of the scene's objects: what a late joiner must be told.
// Its size is bounded, and what does not fit is refused with false.
class Ledger {
public:
    bool Holds(NetworkId object) const { return entries.contains(object); }

    bool Record(const SpawnObject& spawn);  // also false for a serial that is not new
    bool Record(const SetProperty& write);
    bool Record(const DespawnObject& despawn);
    bool Record(const SetPlayerObject& choice);

    void Replay(Client& joiner) const;

private:
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    // Roughly what a node of a map takes.
    static constexpr std::size_t kNodeBytes = 96;

    struct Entry {
        std::string spawn;
        std::map<std::pair<std::uint16_t, std::uint8_t>, std::string> properties;
        std::size_t bytes = 0;
    };

    bool Resize(NetworkId object, std::size_t oldBytes, std::size_t newBytes);
    void Erase(NetworkId object);

    std::map<NetworkId, Entry> entries;
    std::set<NetworkId> goneFromScene;
    std::optional<NetworkId> playerObject;
    std::uint32_t lastSerial = 0;
    std::size_t bytes = 0;
};

}  // namespace Quorvane::Relay
