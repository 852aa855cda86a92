#pragma once

#include "engine/scene/object.h"
#include "relay/ids.h"

namespace Quorvane {

class NetworkedProperty;
class NetworkObject;
class NetworkRunner;
class RemoteCall;
class Replica;

// A component that exists on every peer of a session, and may have `Networked` properties and `Rpc`s as members.
// It must be added by a registered template or by the session's scene, the same on every peer.
class NetworkBehaviour : public Component {
public:
    // Part of a session. In `OnWake` that holds for a spawned object, but not yet for one of the scene.
    bool IsSpawned() const;
    // Whether this peer's writes are the ones that count: it spawned the object, or is master and the scene did.
    bool HasStateAuthority() const;
    bool HasInputAuthority() const;
    PlayerRef StateAuthority() const;
    PlayerRef InputAuthority() const;

    // The nearest one, on its own object or above. Empty before it is spawned.
    NetworkObject* GetNetworkObject() const;
    // Empty outside a session.
    static NetworkRunner* Runner();
    static PlayerRef LocalPlayer();

    BehaviourId Id() const { return id; }
    // Empty when it has gone, or has not come yet.
    static NetworkBehaviour* Find(BehaviourId id);

    // These come to hidden and disabled behaviours too, as remote calls do.
    virtual void OnSpawned() {}  // after waking, with the owner's first values in place
    virtual void OnDespawned() {}
    virtual void OnAuthorityGained() {}  // the master has left, and this peer owns the scene's objects now
    virtual void OnPropertyChanged(const NetworkedProperty&) {}  // once for each, after its own callback

protected:
    // Sends a passing state to the other peers' `OnSample`. It may be lost. Only for the state authority.
    void SendSample(std::string_view payload) const;

private:
    friend class NetworkedProperty;
    friend class RemoteCall;
    friend class Replica;

    // Thirty times a second, only on the state authority and while it is running.
    virtual void OnNetworkTick() { ticks = false; }
    virtual void OnSample(std::string_view) {}

    std::shared_ptr<Replica> replica;
    BehaviourId id;
    std::vector<NetworkedProperty*> properties;
    std::vector<RemoteCall*> calls;
    bool ticks = true;  // until it turns out not to override the tick
};

}  // namespace Quorvane
