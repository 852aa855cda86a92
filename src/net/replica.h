#pragma once

#include "net/network_object.h"
#include "relay/messages.h"

namespace Quorvane {

class NetworkWorld;

// This peer's copy of one networked object: its behaviours, numbered alike on every peer, with the root first.
class Replica : public std::enable_shared_from_this<Replica> {
public:
    Replica(NetworkWorld& world, NetworkId id, PlayerRef inputAuthority = {})
        : world(world), id(id), inputAuthority(inputAuthority) {}

    void Add(NetworkBehaviour& behaviour);
    // Empty when it is gone.
    NetworkBehaviour* Behaviour(std::size_t number) const;
    NetworkObject* Root() const { return static_cast<NetworkObject*>(Behaviour(1)); }

    PlayerRef Owner() const;
    bool IsMine() const;

    // Its life: properties count from `GoLive`, and `Announce` tells the behaviours.
    void GoLive();
    void Announce();
    void Retire();
    bool IsAnnounced() const { return isAnnounced; }

    void GainAuthority();
    // False when none of its behaviours has any use for ticks.
    bool Tick();

    void Receive(const Relay::SetProperty& write);
    void Receive(const Relay::Call& call);
    void Receive(const Relay::Sample& sample);

    NetworkWorld& world;
    const NetworkId id;
    const PlayerRef inputAuthority;
    bool isLive = false;

private:
    NetworkBehaviour* Living(std::size_t number) const;
    void Tell(void (NetworkBehaviour::*event)());

    std::vector<Handle<NetworkBehaviour>> behaviours;
    bool isAnnounced = false;
};

// One for each networked object of the loaded scene, numbered in the order of the tree.
std::vector<std::shared_ptr<Replica>> ReplicateScene(NetworkWorld& world);

}  // namespace Quorvane
