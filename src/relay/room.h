#pragma once

#include "relay/ledger.h"

namespace Quorvane::Relay {

// One session at the relay. It passes messages on in the one order in which it got them, and knows no game rule.
class Room {
public:
    Room(const Join& request, double now);

    // `Ok` when the client is now a member.
    ShutdownReason Admit(Client& joiner, std::string token, double now);
    void Remove(Client& leaver);
    void Handle(Client& sender, const Message& message);

    // Sends everybody off to join again, and keeps their places for a while.
    void Migrate(double now);

    const SessionInfo& Info() const { return info; }
    std::uint64_t Age(double now) const { return Milliseconds(now - createdAt); }
    bool IsAbandoned(double now) const { return members.empty() && !AwaitsReturns(now); }

    const EnterLobby lobby;
    // Set whenever `Info` changes.
    bool listingIsStale = true;

private:
    void On(Client& sender, const SetAccess& access);
    void On(Client& sender, const TurnAway& order);
    void On(Client& sender, const SpawnObject& spawn);
    void On(Client& sender, const DespawnObject& despawn) { Record(sender, despawn.object, despawn); }
    void On(Client& sender, const SetPlayerObject& choice) { Record(sender, choice.object, choice); }
    void On(Client& sender, const SetProperty& write) { Record(sender, write.target.object, write); }
    void On(Client& sender, Call call);
    void On(Client& sender, const Sample& sample);
    void On(Client& sender, const Direct& direct);
    void On(Client& sender, const auto&) { sender.Dismiss(ShutdownReason::BadTraffic); }

    void Record(Client& sender, NetworkId object, const auto& change);
    void Brief(Client& joiner, double now) const;
    void TellOthers(const Client& sender, const Message& message) const;
    void Recount();

    bool AwaitsReturns(double now) const { return !returningTokens.empty() && now < returnBy; }
    bool Owns(const Client& client, NetworkId object);
    PlayerRef Master() const { return members.front()->player; }
    Client* Find(PlayerRef player) const;

    SessionInfo info;
    int scene;
    double createdAt;
    std::vector<Client*> members;  // in the order of joining
    PlayerRef lastPlayer;
    std::map<PlayerRef, Ledger> ledgers;  // by spawner
    std::set<std::string> returningTokens;
    double returnBy = 0;
};

}  // namespace Quorvane::Relay
