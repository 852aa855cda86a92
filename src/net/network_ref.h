#pragma once

#include "net/network_behaviour.h"
#include "relay/codecs.h"

namespace Quorvane {

// A reference to a networked behaviour or object that means the same on every peer. It reads as empty once its target
// has gone, and when a peer named something of another type.
template <class T>
class NetworkRef {
public:
    NetworkRef() = default;
    NetworkRef(T* pointer) : target(pointer), id(pointer ? pointer->Id() : BehaviourId()) {}
    explicit NetworkRef(BehaviourId id) : id(id) {}

    // The target may be spawned here after the reference has arrived, so it is sought on first use.
    T* Get() const {
        if (!target && id) target = dynamic_cast<T*>(NetworkBehaviour::Find(id));
        return target && target->IsAlive() ? static_cast<T*>(target.Get()) : nullptr;
    }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const { return *Handle<T>(Get()); }

    BehaviourId Id() const { return target ? target->Id() : id; }

private:
    mutable Handle<NetworkBehaviour> target;
    BehaviourId id;
};

template <class T>
struct Relay::Codec<NetworkRef<T>> {
    static void Write(Writer& writer, const NetworkRef<T>& reference) { writer.Put(reference.Id()); }
    static void Read(Reader& reader, NetworkRef<T>& reference) {
        BehaviourId id;
        reader.Get(id);
        reference = NetworkRef<T>(id);
    }
};

// How a networked value is kept: a pointer as a `NetworkRef`, anything else as it is.
template <class T>
using NetworkStored = std::conditional_t<std::is_pointer_v<T>, NetworkRef<std::remove_pointer_t<T>>, T>;

}  // namespace Quorvane
