/*
 * Enrols each property with its behaviour and passes on its writes.
 */
#include "net/networked_property.h"

#include "net/network_world.h"

namespace Quorvane {

NetworkedProperty::NetworkedProperty(NetworkBehaviour* owner)
    : owner(*owner), index(static_cast<std::uint8_t>(owner->properties.size())) {
    owner->properties.push_back(this);
}

void NetworkedProperty::NoteWrite() {
    if (owner.IsSpawned()) {
        owner.replica->world.properties.NoteWrite(*this);
    } else {
        // Before the spawn, only this flag remembers the write.
        isWritten = true;
    }
}

}  // namespace Quorvane
