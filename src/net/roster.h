#pragma once

#include "relay/messages.h"

namespace Quorvane {

// The players of the session, in the order of joining. Outside a session a device is its own master.
class Roster {
public:
    struct Entry {
        PlayerRef player;
        std::string token;
        NetworkId playerObject;
    };

    Roster() = default;
    // The local player comes last. The list must not be empty.
    explicit Roster(const std::vector<Relay::PlayerJoined>& players);

    PlayerRef Local() const { return local; }
    PlayerRef Master() const { return master; }
    std::vector<PlayerRef> Players() const;
    Entry* Find(PlayerRef player);

    void Add(const Relay::PlayerJoined& joined) { entries.push_back({joined.player, joined.token}); }
    // Leaving takes two steps, so that in between the leaver can still be looked up.
    void BeginLeaving(PlayerRef player);
    void FinishLeaving();

private:
    PlayerRef local{1};
    PlayerRef master{1};
    PlayerRef leaver;
    std::vector<Entry> entries{{local}};
};

}  // namespace Quorvane
