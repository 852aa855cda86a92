/*
 * Local writes and arriving values pass through two lists: `written` holds writes to be posted or
 * undone, `changed` holds properties whose callbacks are due. `agreed` is the encoding last
 * received or posted, which Publish compares with and Revert goes back to. The flags in the
 * property decide what an entry still means, so a stale entry is simply skipped or dropped.
 */
#include "net/property_tracker.h"

#include "net/network_world.h"

namespace Quorvane {
namespace {

constexpr double kLocalWriteSeconds = 1;

}  // namespace

// What the owner wrote while building or waking may differ from what the others did, so it is sent.
void PropertyTracker::Adopt(NetworkedProperty& property) {
    // The flag is cleared here so that NoteWrite finds it unset and queues the property again.
    const bool mustSend = std::exchange(property.isWritten, false) && property.owner.HasStateAuthority();
    property.isChanged = false;
    property.agreed = mustSend ? std::string() : property.Encode();
    if (mustSend) NoteWrite(property);
}

void PropertyTracker::NoteWrite(NetworkedProperty& property) {
    property.writtenAt = Time().realTime;
    // The flag keeps a property from being queued twice for one pending write, while `writtenAt`
    // moves on with each write.
    if (!std::exchange(property.isWritten, true)) written.push_back({property.owner.Watch(), &property});
    NoteChange(property);
}

void PropertyTracker::Receive(NetworkedProperty& property, std::string_view bytes) {
    const std::string before = property.Encode();
    // Bytes that cannot be decoded leave the agreed value and any pending write as they were.
    // Bytes equal to the present value still end the pending write, but cause no callback.
    if (before != bytes && !property.Decode(bytes)) return;
    property.agreed = bytes;
    property.isWritten = false;
    if (before != bytes) NoteChange(property);
}

// A new master's writes from before it took over are published too: nobody is left to overrule them.
void PropertyTracker::Publish() {
    std::erase_if(written, [this](const Entry& entry) {
        if (!entry.IsCurrent()) return true;
        if (entry.property->isWritten && entry.property->owner.HasStateAuthority()) Publish(*entry.property);
        // Writes to what this peer does not own stay in the list, for Revert or for the day it
        // gains authority.
        return !entry.property->isWritten;
    });
}

void PropertyTracker::Revert() {
    for (const Entry& entry : written) {
        if (!entry.IsCurrent() || !entry.property->isWritten || entry.property->owner.HasStateAuthority()) continue;
        NetworkedProperty& property = *entry.property;
        // Written at 10.0, a value is undone by the first call from 11.0 on. The copy keeps
        // Receive from reading a view into the very string it assigns.
        if (Time().realTime - property.writtenAt >= kLocalWriteSeconds) Receive(property, std::string(property.agreed));
    }
}

// Changes that the callbacks make wait for the next round.
void PropertyTracker::RunCallbacks() {
    if (changed.empty()) return;
    for (const Entry& entry : std::exchange(changed, {})) {
        if (!entry.IsCurrent() || !entry.life.IsAlive() || !std::exchange(entry.property->isChanged, false)) continue;
        if (entry.property->callback) entry.property->callback();
        entry.property->owner.OnPropertyChanged(*entry.property);
    }
}

void PropertyTracker::Publish(NetworkedProperty& property) {
    property.isWritten = false;
    std::string bytes = property.Encode();
    // A value that went from 5 to 7 and back to 5 between two rounds posts nothing.
    if (bytes == property.agreed) return;
    if (bytes.size() > Relay::kMaxPayloadBytes) {
        return LogWarning("A property of {} is too large to send.", property.owner.GetObject().name);
    }
    property.agreed = std::move(bytes);
    world.Post(Relay::SetProperty{property.owner.Id(), property.index, property.agreed});
}

void PropertyTracker::NoteChange(NetworkedProperty& property) {
    if (!std::exchange(property.isChanged, true)) changed.push_back({property.owner.Watch(), &property});
}

}  // namespace Quorvane
