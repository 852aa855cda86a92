#include "relay/relay_server.h"

#include "base/log.h"

namespace Quorvane::Relay {
namespace {

constexpr double kRefreshSeconds = 0.5;

}  // namespace

void RelayServer::Update(double seconds) {
    if (seconds - now > kSilenceSeconds && !clients.empty()) {
        LogInfo("Relay: stood still for {:.1f} s, so its players will have given it up", seconds - now);
    }
    now = seconds;
    transport.Poll();
    while (auto link = transport.Accept()) clients.emplace_back(std::move(link), now);
    for (Client& client : clients) Hear(client);
    if (now >= nextRefresh) RefreshLobbies();
    SendAndLetGo();
    transport.Flush();
}

bool RelayServer::RequestHostMigration(const std::string& region, const std::string& sessionName) {
    Room* room = rooms.Find(region, sessionName);
    if (room) room->Migrate(now);
    return room != nullptr;
}

void RelayServer::Hear(Client& client) {
    while (const auto packet = client.Receive(now)) {
        Message message;
        for (Reader reader(*packet); reader.Remaining() > 0 && !client.IsDismissed(); client.ChargeMessage()) {
            ReadMessage(reader, message) ? Handle(client, message) : client.Dismiss(ShutdownReason::BadTraffic);
        }
    }
    if (client.IsDismissed() && client.room) client.room->Remove(client);
}

// A ping may overtake the greeting.
void RelayServer::Handle(Client& client, const Message& message) {
    if (const auto* ping = std::get_if<Ping>(&message)) {
        client.Post(Ping{ping->sentAt, client.room ? client.room->Age(now) : 0});
    } else if (client.room) {
        client.room->Handle(client, message);
    } else if (!client.greeted) {
        Greet(client, message);
    } else if (const ShutdownReason refusal = Settle(client, message); refusal != ShutdownReason::Ok) {
        client.Dismiss(refusal);
    }
}

void RelayServer::Greet(Client& client, const Message& message) {
    const auto* hello = std::get_if<Hello>(&message);
    if (!hello) return client.Dismiss(ShutdownReason::BadTraffic);
    if (hello->version != kProtocolVersion) return client.Dismiss(ShutdownReason::IncompatibleVersion);
    client.greeted = true;
    client.Post(Welcome{{{"protocol", std::to_string(kProtocolVersion)}}});
}

ShutdownReason RelayServer::Settle(Client& client, const Message& message) {
    if (client.IsSettled()) return ShutdownReason::BadTraffic;
    if (const auto* join = std::get_if<Join>(&message)) return rooms.Place(client, *join, now);

    const auto* lobby = std::get_if<EnterLobby>(&message);
    if (!lobby) return ShutdownReason::BadTraffic;
    if (!IsReasonable(*lobby)) return ShutdownReason::InvalidRequest;
    client.lobby = *lobby;
    client.Post(rooms.List(*lobby));
    return ShutdownReason::Ok;
}

void RelayServer::RefreshLobbies() {
    nextRefresh = now + kRefreshSeconds;
    for (const EnterLobby& lobby : rooms.Tidy(now)) {
        const Message list = rooms.List(lobby);
        for (Client& client : clients) {
            if (client.lobby == lobby) client.Post(list);
        }
    }
}

// One that was dismissed after its turn is still in its room, and goes with the next update.
void RelayServer::SendAndLetGo() {
    clients.remove_if([](Client& client) {
        client.Flush();
        return client.IsDismissed() && !client.room;
    });
}

}  // namespace Quorvane::Relay
