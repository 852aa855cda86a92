/*
 * Numbers the behaviours of an object, takes them through their network life and hands arriving
 * messages to them by number. A behaviour that is gone leaves an empty handle in its place, so the
 * others keep their numbers. Property writes and calls are accepted from GoLive on, samples only
 * from Announce on, and Retire ends both.
 */
#include "net/replica.h"

#include "net/network_world.h"
#include "net/remote_call.h"

namespace Quorvane {

void Replica::Add(NetworkBehaviour& behaviour) {
    // A behaviour that already has a replica keeps its number.
    if (behaviour.replica) return;
    behaviours.emplace_back(behaviour);
    behaviour.replica = shared_from_this();
    // The size is read after the insertion, so the first behaviour, the root, gets 1.
    behaviour.id = {id, static_cast<std::uint16_t>(behaviours.size())};
}

NetworkBehaviour* Replica::Behaviour(std::size_t number) const {
    // Number 0 wraps round to the largest value and fails the test, so it gives null like a number
    // past the end.
    return number - 1 < behaviours.size() ? behaviours[number - 1].Get() : nullptr;
}

PlayerRef Replica::Owner() const {
    return id.Owner(world.roster.Master());
}

bool Replica::IsMine() const {
    return Owner() == world.roster.Local();
}

void Replica::GoLive() {
    isLive = true;
    for (const NetworkBehaviour* behaviour : behaviours) {
        if (!behaviour) continue;
        for (NetworkedProperty* property : behaviour->properties) world.properties.Adopt(*property);
    }
}

void Replica::Announce() {
    isAnnounced = true;
    for (const NetworkBehaviour* behaviour : behaviours) {
        if (!behaviour) continue;
        // Changes noted so far lose their callbacks, since RunCallbacks skips entries without this
        // flag. The behaviours meet the present values in OnSpawned instead.
        for (NetworkedProperty* property : behaviour->properties) property->isChanged = false;
    }
    Tell(&NetworkBehaviour::OnSpawned);
}

void Replica::Retire() {
    // OnDespawned answers an earlier Announce, and at most once. The object still counts as live
    // while it runs.
    if (std::exchange(isAnnounced, false)) {
        for (NetworkBehaviour* behaviour : behaviours) {
            if (behaviour) behaviour->OnDespawned();
        }
    }
    isLive = false;
}

void Replica::GainAuthority() {
    Tell(&NetworkBehaviour::OnAuthorityGained);
}

bool Replica::Tick() {
    bool isWanted = false;
    for (NetworkBehaviour* behaviour : behaviours) {
        if (!behaviour || !behaviour->ticks) continue;
        if (isLive && behaviour->IsRunning()) behaviour->OnNetworkTick();
        // The flag is read again after the tick, so a behaviour that clears it in OnNetworkTick no
        // longer counts. One that is not running still does.
        isWanted |= behaviour->ticks;
    }
    return isWanted && isLive;
}

void Replica::Receive(const Relay::SetProperty& write) {
    const NetworkBehaviour* behaviour = Living(write.target.number);
    if (!behaviour || write.index >= behaviour->properties.size()) return;
    world.properties.Receive(*behaviour->properties[write.index], write.payload);
}

void Replica::Receive(const Relay::Call& call) {
    const NetworkBehaviour* behaviour = Living(call.target.number);
    if (behaviour && call.index < behaviour->calls.size()) {
        behaviour->calls[call.index]->Deliver(call.sender, call.payload);
    }
}

void Replica::Receive(const Relay::Sample& sample) {
    NetworkBehaviour* behaviour = Living(sample.target.number);
    // The owner's own copy takes no samples.
    if (behaviour && isAnnounced && !IsMine()) behaviour->OnSample(sample.payload);
}

NetworkBehaviour* Replica::Living(std::size_t number) const {
    NetworkBehaviour* behaviour = Behaviour(number);
    return isLive && behaviour && behaviour->IsAlive() ? behaviour : nullptr;
}

void Replica::Tell(void (NetworkBehaviour::*event)()) {
    // Each number is looked up afresh, because an event may destroy a later behaviour or retire
    // the whole object.
    for (std::size_t number = 1; number <= behaviours.size(); ++number) {
        if (NetworkBehaviour* behaviour = Living(number)) (behaviour->*event)();
    }
}

std::vector<std::shared_ptr<Replica>> ReplicateScene(NetworkWorld& world) {
    std::vector<std::shared_ptr<Replica>> replicas;
    for (NetworkBehaviour* behaviour : App::Current().scenes.Root().GetAllInChildren<NetworkBehaviour>(true)) {
        NetworkObject* root = behaviour->GetObject().GetInParent<NetworkObject>();
        if (!root) root = &behaviour->GetObject().Add<NetworkObject>();
        if (!root->Id()) {
            // Serials start at 1 and follow the order of discovery: the third root gets serial 3
            // and sits at index 2, which is why 1 is taken off below. Peers agree on them only if
            // they walk the same tree.
            const NetworkId id{.serial = static_cast<std::uint32_t>(replicas.size() + 1)};
            replicas.emplace_back(std::make_shared<Replica>(world, id))->Add(*root);
        }
        // The root was added just above, so it has its id by now and is not added twice.
        if (!behaviour->Id()) replicas.at(root->Id().object.serial - 1)->Add(*behaviour);
    }
    return replicas;
}

}  // namespace Quorvane
