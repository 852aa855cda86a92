#pragma once

#include <list>

#include "relay/rooms.h"

namespace Quorvane::Relay {

// The relay: a state machine over a transport, with no clock or thread of its own.
class RelayServer {
public:
    explicit RelayServer(Transport& transport) : transport(transport) {}

    // Handles all that has arrived. `seconds` is any steady clock.
    void Update(double seconds);

    // Has the players of a session leave it and join it again. False when there is no such session.
    bool RequestHostMigration(const std::string& region, const std::string& sessionName);

    std::size_t ClientCount() const { return clients.size(); }
    std::size_t RoomCount() const { return rooms.Count(); }

private:
    void Hear(Client& client);
    void Handle(Client& client, const Message& message);
    void Greet(Client& client, const Message& message);
    ShutdownReason Settle(Client& client, const Message& message);
    void RefreshLobbies();
    void SendAndLetGo();

    Transport& transport;
    std::list<Client> clients;
    Rooms rooms;
    double now = 0;
    double nextRefresh = 0;
};

}  // namespace Quorvane::Relay
