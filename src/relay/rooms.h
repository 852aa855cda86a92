#pragma once

#include "relay/room.h"

namespace Quorvane::Relay {

// All sessions of a relay, by region and name, and what its lobbies list of them.
class Rooms {
public:
    static constexpr std::size_t kMaxRooms = 1024;
    static constexpr std::size_t kMaxListed = 100;

    // `Ok` when the client is now in a room.
    ShutdownReason Place(Client& joiner, Join request, double now);
    Room* Find(const std::string& region, const std::string& name);
    std::size_t Count() const { return rooms.size(); }

    // The visible sessions, those that can be joined first.
    SessionList List(const EnterLobby& lobby) const;
    // Closes the abandoned rooms, and gives the lobbies whose lists have changed since the last time.
    std::set<EnterLobby> Tidy(double now);

private:
    Room* Match(const Join& request);
    std::string FreeName(const std::string& region);

    std::map<std::pair<std::string, std::string>, Room> rooms;
    std::set<EnterLobby> staleLobbies;
    std::uint32_t lastNumber = 0;
};

// Whether its texts are of a size that the relay is willing to keep.
bool IsReasonable(const EnterLobby& lobby);

}  // namespace Quorvane::Relay
