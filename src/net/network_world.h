#pragma once

#include "base/signal.h"
#include "engine/scene/app.h"
#include "net/math_codecs.h"
#include "net/network_runner.h"
#include "net/network_templates.h"
#include "net/property_tracker.h"
#include "net/replica.h"
#include "net/roster.h"
#include "net/session_clock.h"

namespace Quorvane {

// A device's networked objects, and the traffic that keeps them like the other peers'. A service that only this floor
// uses: the game speaks to behaviours and to the runner.
class NetworkWorld : public Tracked {
public:
    NetworkWorld();

    void Begin(NetworkRunner& newRunner, RelayConnection& newConnection, const Relay::Joined& joined);
    // Takes in the scene's objects: anew, or those of the last session if the scene has stayed.
    void AdoptScene(bool isNew);
    // Sends what is left. Spawned objects go; the scene's stay, with their last values.
    void End();

    NetworkObject& Spawn(std::string_view templateName, NetworkPose pose, PlayerRef inputAuthority);
    void Despawn(NetworkId id);
    // Only here.
    void Remove(NetworkId id);
    void RemoveAllOf(PlayerRef spawner);
    void TakeOverScene();
    NetworkBehaviour* Find(BehaviourId id) const;

    // What is posted leaves with the next tick.
    void Post(const Relay::Message& message);
    // After every write that this peer has made so far.
    void PostInOrder(const Relay::Message& message);

    void Receive(const Relay::SpawnObject& spawn);
    void Receive(const Relay::DespawnObject& despawn);
    void Receive(const Relay::SetPlayerObject& choice);
    void Receive(const Relay::SetProperty& write) { Route(write); }
    void Receive(const Relay::Sample& sample) { Route(sample); }
    void Receive(const Relay::Call& call);
    // Tells the game of the spawns and changes so far. Held back until then, they are seen together.
    void Settle();

    NetworkTemplates templates;
    Roster roster;
    SessionClock clock;
    PropertyTracker properties{*this};
    Handle<NetworkRunner> runner;

private:
    using Replicas = std::vector<std::shared_ptr<Replica>>;

    // What a spawn tells the other peers.
    struct Blueprint {
        std::uint32_t templateKey = 0;
        NetworkPose pose;
        PlayerRef inputAuthority;

        static auto Fields(auto& self) { return std::tie(self.templateKey, self.pose, self.inputAuthority); }
    };

    std::shared_ptr<Replica> Build(NetworkId id, const Template& recipe, const Blueprint& blueprint);
    void Admit(const std::shared_ptr<Replica>& replica);
    void Announce(Replica& replica);
    void Route(const auto& message) {
        if (const auto replica = FindReplica(message.target.object)) replica->Receive(message);
    }
    std::shared_ptr<Replica> FindReplica(NetworkId id) const;
    void Clear();

    void FinishFrame();
    void Tick();

    RelayConnection* connection = nullptr;
    std::map<NetworkId, std::shared_ptr<Replica>> replicas;
    Replicas ofScene;
    Replicas unannounced;
    Replicas ticking;  // owned here
    std::uint32_t lastSerial = 0;
    int lastTick = -1;
};

}  // namespace Quorvane
