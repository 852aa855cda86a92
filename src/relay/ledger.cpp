/*
 * Keeps the state that `Replay` tells a late joiner, charging spawns, properties and departed
 * scene objects against one byte limit. Each entry also carries its own share, so that `Erase` can
 * give all of it back at once.
 */
#include "relay/ledger.h"

namespace Quorvane::Relay {

bool Ledger::Record(const SpawnObject& spawn) {
    // The serial is tested first because `Resize` creates the entry. `lastSerial` stays up after a
    // despawn, so a serial cannot come back.
    if (spawn.object.serial <= lastSerial || !Resize(spawn.object, 0, kNodeBytes + spawn.payload.size())) return false;
    lastSerial = spawn.object.serial;
    entries[spawn.object].spawn = spawn.payload;
    return true;
}

bool Ledger::Record(const SetProperty& write) {
    const std::pair key(write.target.number, write.index);
    std::size_t oldBytes = 0;
    if (const auto entry = entries.find(write.target.object); entry != entries.end()) {
        const auto old = entry->second.properties.find(key);
        if (old != entry->second.properties.end()) oldBytes = kNodeBytes + old->second.size();
    }
    // Only the difference counts: 10 bytes in place of 40 change the charge from 136 to 106.
    if (!Resize(write.target.object, oldBytes, kNodeBytes + write.payload.size())) return false;
    // Without shrinking, the string could keep capacity that the count no longer covers.
    entries[write.target.object].properties[key].assign(write.payload).shrink_to_fit();
    return true;
}

// A joiner's scene brings all of its objects, so those that have gone must be remembered.
bool Ledger::Record(const DespawnObject& despawn) {
    Erase(despawn.object);
    if (despawn.object.spawner) return true;
    if (bytes + kNodeBytes > kMaxBytes) return false;
    if (goneFromScene.insert(despawn.object).second) bytes += kNodeBytes;
    return true;
}

bool Ledger::Record(const SetPlayerObject& choice) {
    playerObject = choice.object;
    return true;
}

void Ledger::Replay(Client& joiner) const {
    for (const NetworkId object : goneFromScene) joiner.Post(DespawnObject{object});
    for (const auto& [object, entry] : entries) {
        // An object is spawned before its properties are set; a scene object has no spawn to tell.
        if (object.spawner) joiner.Post(SpawnObject{object, entry.spawn});
        for (const auto& [key, value] : entry.properties)
            joiner.Post(SetProperty{{object, key.first}, key.second, value});
    }
    if (playerObject) joiner.Post(SetPlayerObject{*playerObject});
}

bool Ledger::Resize(NetworkId object, std::size_t oldBytes, std::size_t newBytes) {
    if (bytes - oldBytes + newBytes > kMaxBytes) return false;
    // A smaller value makes the difference wrap round, and unsigned addition wraps it back to the
    // right sum.
    bytes += newBytes - oldBytes;
    entries[object].bytes += newBytes - oldBytes;
    return true;
}

void Ledger::Erase(NetworkId object) {
    if (const auto entry = entries.extract(object)) bytes -= entry.mapped().bytes;
}

}  // namespace Quorvane::Relay
