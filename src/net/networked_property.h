#pragma once

#include "net/network_behaviour.h"

namespace Quorvane {

// A member of a behaviour whose value on the state authority reaches every peer.
// Any other peer may write it too, but only for itself, and only until the owner's next value or for a second.
class NetworkedProperty {
public:
    NetworkedProperty(const NetworkedProperty&) = delete;

protected:
    explicit NetworkedProperty(NetworkBehaviour* owner);

    // `onChanged` is a member function of the owner, or a lambda. It runs on every peer, later in the frame in which
    // the value changed there and before the next remote call arrives; not for the value that it is spawned with.
    template <class Owner, class Callback>
    NetworkedProperty(Owner* owner, Callback onChanged) : NetworkedProperty(owner) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            callback = [owner, onChanged] { (owner->*onChanged)(); };
        } else {
            callback = std::move(onChanged);
        }
    }

    ~NetworkedProperty() = default;

    void NoteWrite();

private:
    friend class PropertyTracker;
    friend class Replica;

    virtual std::string Encode() const = 0;
    // False, and no change, when the bytes are not such a value.
    virtual bool Decode(std::string_view bytes) = 0;

    NetworkBehaviour& owner;
    std::uint8_t index;
    std::function<void()> callback;
    std::string agreed;  // the owner's last published value
    double writtenAt = 0;
    bool isWritten = false;  // here, since `agreed`
    bool isChanged = false;  // since its callback last ran
};

}  // namespace Quorvane
