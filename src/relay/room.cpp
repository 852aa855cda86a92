#include "relay/room.h"

#include <algorithm>

namespace Quorvane::Relay {
namespace {

constexpr double kReturnSeconds = 15;

}  // namespace

Room::Room(const Join& request, double now)
    : lobby(request.lobby), info(request.session), scene(request.scene), createdAt(now) {
    info.maxPlayers = std::clamp(info.maxPlayers, 1, kMaxPlayers);
    Recount();
}

// The founder gets in whatever the settings say, and so does a player who returns, whose old self may still be here.
ShutdownReason Room::Admit(Client& joiner, std::string token, double now) {
    const bool isExpected = !lastPlayer || (AwaitsReturns(now) && returningTokens.erase(token));
    if (!isExpected && !info.isOpen) return ShutdownReason::SessionClosed;
    if (!isExpected && info.playerCount >= info.maxPlayers) return ShutdownReason::SessionFull;

    ++lastPlayer.id;
    joiner.room = this;
    joiner.player = lastPlayer;
    joiner.token = std::move(token);
    members.push_back(&joiner);
    Recount();
    Brief(joiner, now);
    TellOthers(joiner, PlayerJoined{joiner.player, joiner.token});
    return ShutdownReason::Ok;
}

void Room::Remove(Client& leaver) {
    std::erase(members, &leaver);
    ledgers.erase(leaver.player);
    leaver.room = nullptr;
    Recount();
    TellOthers(leaver, PlayerLeft{leaver.player});
}

void Room::Handle(Client& sender, const Message& message) {
    std::visit([&](const auto& received) { On(sender, received); }, message);
}

void Room::Migrate(double now) {
    returnBy = now + kReturnSeconds;
    returningTokens.clear();
    for (Client* member : members) {
        returningTokens.insert(member->token);
        member->Post(Relay::Migrate{});
    }
}

void Room::On(Client& sender, const SetAccess& access) {
    if (sender.player != Master()) return;
    info.isOpen = access.isOpen;
    info.isVisible = access.isVisible;
    listingIsStale = true;
    TellOthers(sender, access);
}

void Room::On(Client& sender, const TurnAway& order) {
    Client* unwanted = Find(order.player);
    if (unwanted && sender.player == Master()) unwanted->Dismiss(ShutdownReason::ConnectionRefused);
}

void Room::On(Client& sender, const SpawnObject& spawn) {
    const bool isValid = spawn.object.spawner == sender.player && ledgers[sender.player].Record(spawn);
    isValid ? TellOthers(sender, spawn) : sender.Dismiss(ShutdownReason::BadTraffic);
}

void Room::On(Client& sender, Call call) {
    call.sender = sender.player;
    if (!call.toOwnerOnly) return TellOthers(sender, call);
    if (Client* owner = Find(call.target.object.Owner(Master()))) owner->Post(call);
}

void Room::On(Client& sender, const Sample& sample) {
    if (Owns(sender, sample.target.object)) TellOthers(sender, sample);
}

void Room::On(Client& sender, const Direct& direct) {
    if (Client* receiver = Find(direct.peer)) receiver->Post(Direct{sender.player, direct.payload});
}

// An earlier master may have filled the scene's ledger, so overflowing that one is not held against the sender.
void Room::Record(Client& sender, NetworkId object, const auto& change) {
    if (!Owns(sender, object)) return;
    const bool isValid = ledgers[object.spawner].Record(change) || !object.spawner;
    isValid ? TellOthers(sender, change) : sender.Dismiss(ShutdownReason::BadTraffic);
}

void Room::Brief(Client& joiner, double now) const {
    Joined joined{info, scene, Age(now)};
    for (const Client* member : members) joined.players.push_back({member->player, member->token});
    joiner.Post(joined);
    for (const auto& [spawner, ledger] : ledgers) ledger.Replay(joiner);
}

void Room::TellOthers(const Client& sender, const Message& message) const {
    for (Client* member : members) {
        if (member != &sender) member->Post(message);
    }
}

void Room::Recount() {
    info.playerCount = static_cast<int>(members.size());
    listingIsStale = true;
}

bool Room::Owns(const Client& client, NetworkId object) {
    return object.Owner(Master()) == client.player && (!object.spawner || ledgers[object.spawner].Holds(object));
}

Client* Room::Find(PlayerRef player) const {
    const auto found = std::ranges::find(members, player, &Client::player);
    return found == members.end() ? nullptr : *found;
}

}  // namespace Quorvane::Relay
