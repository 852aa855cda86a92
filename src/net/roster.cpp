/*
 * Keeps the players in the order of joining, with the first who stays as master. Between the two
 * steps of leaving, Players omits the leaver while Find still returns the entry.
 */
#include "net/roster.h"

#include <algorithm>

namespace Quorvane {

// The entries start empty because their default already holds a player.
Roster::Roster(const std::vector<Relay::PlayerJoined>& players)
    : local(players.back().player), master(players.front().player), entries() {
    for (const auto& joined : players) Add(joined);
}

std::vector<PlayerRef> Roster::Players() const {
    std::vector<PlayerRef> players;
    for (const Entry& entry : entries) {
        if (entry.player != leaver) players.push_back(entry.player);
    }
    return players;
}

Roster::Entry* Roster::Find(PlayerRef player) {
    const auto found = std::ranges::find(entries, player, &Entry::player);
    return found == entries.end() ? nullptr : &*found;
}

void Roster::BeginLeaving(PlayerRef player) {
    leaver = player;
    // The leaver must be set first, as Players goes by it. If 1 leaves 1, 2 and 3, then 2 becomes
    // master; if 3 leaves, 1 remains.
    const std::vector<PlayerRef> staying = Players();
    master = staying.empty() ? local : staying.front();
}

void Roster::FinishLeaving() {
    std::erase_if(entries, [this](const Entry& entry) { return entry.player == leaver; });
    leaver = {};
}

}  // namespace Quorvane
