/*
 * Answers who owns a behaviour by asking its replica, and finds the local player, the runner and
 * other behaviours through the NetworkWorld service.
 */
#include "net/network_behaviour.h"

#include "net/network_object.h"
#include "net/network_world.h"

namespace Quorvane {

bool NetworkBehaviour::IsSpawned() const {
    // A replica can be attached before it is live, and that does not count as spawned.
    return replica && replica->isLive;
}

bool NetworkBehaviour::HasStateAuthority() const {
    return IsSpawned() && replica->IsMine();
}

bool NetworkBehaviour::HasInputAuthority() const {
    return IsSpawned() && replica->inputAuthority == LocalPlayer();
}

PlayerRef NetworkBehaviour::StateAuthority() const {
    // The IsSpawned test also guards the replica pointer, which may be empty.
    return IsSpawned() ? replica->Owner() : PlayerRef();
}

PlayerRef NetworkBehaviour::InputAuthority() const {
    return IsSpawned() ? replica->inputAuthority : PlayerRef();
}

NetworkObject* NetworkBehaviour::GetNetworkObject() const {
    return replica ? GetObject().GetInParent<NetworkObject>() : nullptr;
}

NetworkRunner* NetworkBehaviour::Runner() {
    return Service<NetworkWorld>().runner;
}

PlayerRef NetworkBehaviour::LocalPlayer() {
    return Service<NetworkWorld>().roster.Local();
}

NetworkBehaviour* NetworkBehaviour::Find(BehaviourId id) {
    return Service<NetworkWorld>().Find(id);
}

void NetworkBehaviour::SendSample(std::string_view payload) const {
    // Without state authority the sample is dropped silently.
    if (HasStateAuthority()) replica->world.Post(Relay::Sample{id, payload});
}

}  // namespace Quorvane
