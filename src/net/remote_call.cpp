/*
 * Sends a call to the peers that must run it and runs it here if this peer is among them. Local
 * calls and those that Replica receives both end in Deliver, which checks the rights again on the
 * running side.
 */
#include "net/remote_call.h"

#include "net/network_world.h"

namespace Quorvane {

RemoteCall::RemoteCall(NetworkBehaviour* owner, From senders, To receivers, Receiver receiver)
    : owner(*owner),
      senders(senders),
      receivers(receivers),
      index(static_cast<std::uint8_t>(owner->calls.size())),
      receiver(std::move(receiver)) {
    // The index was taken before this push, so it is the call's place in `calls`: 0 for the first.
    // Peers must therefore construct a behaviour's calls in the same order.
    owner->calls.push_back(this);
}

// It is sent before it runs here, so that whatever its body sends comes after it.
void RemoteCall::Send(std::string_view arguments) {
    NetworkWorld& world = owner.replica->world;
    if (arguments.size() > Relay::kMaxCallBytes) {
        return LogWarning("A remote call of {} is too large to send: {} bytes.", owner.GetObject().name,
                          arguments.size());
    }
    if (!Allows(world.roster.Local())) return;

    const bool toOwnerOnly = receivers == To::StateAuthority;
    // The state authority's call to itself is not posted and runs only here.
    if (!toOwnerOnly || !owner.HasStateAuthority()) {
        world.PostInOrder(Relay::Call{{}, owner.Id(), index, toOwnerOnly, arguments});
    }
    // When the call is meant for a state authority elsewhere, Deliver drops it here.
    if (receivers != To::Others) Deliver(world.roster.Local(), arguments);
}

bool RemoteCall::Allows(PlayerRef caller) const {
    if (senders == From::Anyone) return true;
    return caller == (senders == From::StateAuthority ? owner.StateAuthority() : owner.InputAuthority());
}

void RemoteCall::Deliver(PlayerRef caller, std::string_view arguments) {
    if (!Allows(caller) || (receivers == To::StateAuthority && !owner.HasStateAuthority())) return;
    // A body may make another call that runs here at once, so the outer sender is put back
    // afterwards.
    const PlayerRef outerSender = std::exchange(sender, caller);
    receiver(arguments);
    sender = outerSender;
}

}  // namespace Quorvane
