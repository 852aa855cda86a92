#pragma once

#include "net/networked_property.h"

namespace Quorvane {

class NetworkWorld;

// Follows the properties that have been written or have changed, so that all the others cost nothing.
class PropertyTracker {
public:
    explicit PropertyTracker(NetworkWorld& world) : world(world) {}

    // Takes the present value as the one that every peer starts with.
    void Adopt(NetworkedProperty& property);
    void NoteWrite(NetworkedProperty& property);
    void Receive(NetworkedProperty& property, std::string_view bytes);

    // Posts this peer's writes to what it owns.
    void Publish();
    // Undoes its writes to what it does not own, once they are a second old.
    void Revert();
    void RunCallbacks();

private:
    struct Entry {
        LifeWatch life;
        NetworkedProperty* property;

        bool IsCurrent() const { return !life.IsGone() && property->owner.IsSpawned(); }
    };

    void Publish(NetworkedProperty& property);
    void NoteChange(NetworkedProperty& property);

    NetworkWorld& world;
    std::vector<Entry> written;
    std::vector<Entry> changed;
};

}  // namespace Quorvane
