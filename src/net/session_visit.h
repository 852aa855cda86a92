/*
 * Holds one stay in a session as a stage that begins at Joining. Visit::Receive drives it by
 * passing messages to Handle and calling the stage hooks, so outside code uses it through Visit.
 */
#pragma once

#include "net/direct_messages.h"
#include "net/network_world.h"
#include "net/visit.h"

namespace Quorvane {

// Joins a session, has its scene loaded, and then hands what arrives to the world and the runner's listeners.
class SessionVisit final : public Visit, public Tracked {
public:
    SessionVisit(NetworkRunner& runner, std::vector<RelayEntry> relays, StartArgs startArgs);

private:
    enum class Stage { Joining, Loading, CatchingUp, Playing };

    void Handle(const Relay::Message& message) override;
    // While the scene loads, Visit::Receive takes no message from the connection and does not call
    // OnCaughtUp.
    bool IsListening() const override { return stage != Stage::Loading; }
    void OnCaughtUp() override;
    void OnLost(ShutdownReason reason) override { runner.Shutdown(reason); }

    void Enter(const Relay::Joined& joined);
    bool LoadScene(int buildIndex);
    void OnSceneLoaded();
    void OnSceneUnloading();

    void On(const Relay::Ping& answer);
    void On(const Relay::PlayerJoined& joined);
    void On(const Relay::PlayerLeft& left);
    void On(const Relay::SetAccess& access);
    void On(const Relay::Migrate&);
    void On(const Relay::Direct& direct);
    // Takes the message types that have no overload of their own; an exact non-template overload
    // is preferred to it.
    void On(const auto& message);

    const StartArgs args;
    NetworkWorld& world = Service<NetworkWorld>();
    DirectMessages directMessages;
    Stage stage = Stage::Joining;
    bool hasScene = false;
};

}  // namespace Quorvane
