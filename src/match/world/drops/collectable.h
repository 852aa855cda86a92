#pragma once

#include "engine/physics/collider.h"
#include "match/world/drops/drop_data.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

class PlayableCharacterData;

// A spinning, glowing pickup that a crate leaves. The first character to touch it takes it, for its owner's stats;
// it then goes on every peer.
class Collectable final : public NetworkBehaviour, public ContactListener {
public:
    // A pickup that looks like `model`, registered under that name.
    static Template Recipe(std::string model);
    // For the state authority of what breaks: a pickup of `drop`, from the template `pickup`, standing at `position`.
    static NetworkObject& SpawnFor(const DataCoreMaterial_SO& drop, Vec3 position, const std::string& pickup);
    // For a new master: a copy of `pickup`, owned here.
    static NetworkObject& SpawnAgain(const Collectable& pickup);
    // On the collector's owner: adds the material, or raises the stat.
    static void Apply(const DataCoreMaterial_SO& drop, PlayableCharacterData& character);

    // Asks for it on behalf of a character of this peer. The pickup's own peer gives it to the first who asks.
    void CollectItem(PlayableCharacterData& character);
    bool IsCollected() const { return collected; }

    Networked<int> dropIndex{this, -1};
    const DataCoreMaterial_SO* crateData = nullptr;
    Object* look = nullptr;
    std::string templateName;

private:
    void OnSpawned() override;
    void OnFrame() override;
    void OnTouch(const Contact& contact) override;
    void Grant(PlayableCharacterData& character);
    void Collected(PlayableCharacterData& character);

    Rpc<PlayableCharacterData&> RPCAskToCollect{this, From::Anyone, To::StateAuthority, &Collectable::Grant};
    Rpc<PlayableCharacterData&> RPCCollected{this, From::StateAuthority, To::All, &Collectable::Collected};

    bool asked = false;
    bool granted = false;
    bool collected = false;
};

}  // namespace Quorvane::Vantrel
