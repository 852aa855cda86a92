#pragma once

#include "net/network_runner.h"
#include "net/relay_connection.h"

namespace Quorvane {

// A runner's stay at a relay, from the first knock to the end.
class Visit {
public:
    Visit(NetworkRunner& runner, std::vector<RelayEntry> relays, RelayConnection::Request request)
        : runner(runner), connection(std::move(relays), std::move(request)) {}
    virtual ~Visit() { Leave(); }

    Task<StartResult> Outcome() const { return outcome.GetTask(); }
    bool IsUnderWay() const { return hasArrived && !isOver; }
    const RelayEntry& Host() const { return connection.Chosen(); }

    void Receive();
    // Without a word to the runner's listeners.
    void Leave();

protected:
    void Arrive();

    virtual void Handle(const Relay::Message& message) = 0;
    virtual bool IsListening() const { return true; }
    virtual void OnCaughtUp() {}
    virtual void OnLost(ShutdownReason) {}

    NetworkRunner& runner;
    RelayConnection connection;

private:
    void End(ShutdownReason reason);

    TaskSource<StartResult> outcome;
    bool hasArrived = false;
    bool isOver = false;
};

// Follows a lobby's list of sessions, which is empty once the connection is lost.
class LobbyVisit final : public Visit {
public:
    LobbyVisit(NetworkRunner& runner, std::string lobbyName, const AppSettings& settings);

    const std::string requestedRegion;

private:
    void Handle(const Relay::Message& message) override;
    void OnLost(ShutdownReason) override { runner.onSessionListUpdated.Emit(runner, {}); }
};

}  // namespace Quorvane
