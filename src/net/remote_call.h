#pragma once

#include "net/network_behaviour.h"

namespace Quorvane {

// Who may send a remote call, and who runs it.
enum class From { Anyone, StateAuthority, InputAuthority };
enum class To { All, StateAuthority, Others };

// The part of an `Rpc` that does not depend on its arguments.
class RemoteCall {
public:
    RemoteCall(const RemoteCall&) = delete;

    // Who sent the call whose body is running.
    PlayerRef Sender() const { return sender; }

protected:
    using Receiver = std::function<void(std::string_view arguments)>;

    RemoteCall(NetworkBehaviour* owner, From senders, To receivers, Receiver receiver);

    void Send(std::string_view arguments);
    bool MayRunAlone() const { return receivers != To::Others; }

    NetworkBehaviour& owner;

private:
    friend class Replica;

    bool Allows(PlayerRef caller) const;
    // Runs the body if the rules let this peer do so.
    void Deliver(PlayerRef caller, std::string_view arguments);

    From senders;
    To receivers;
    std::uint8_t index;
    Receiver receiver;
    PlayerRef sender;
};

}  // namespace Quorvane
