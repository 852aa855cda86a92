#pragma once

#include "net/networking.h"

namespace Quorvane::Vantrel {

// Brings the local player into the room, and then that player's characters.
class PlayerSpawner final : public NetworkBehaviour {
public:
    static Template PlayerTemplate();

    Rpc<> RpcInitialPlayerSpawn{this, From::StateAuthority, To::All, [this] { SpawnPlayer(LocalPlayer()); }};

    void SpawnPlayer(PlayerRef player) { StartRoutine(SpawnPlayerCo(player)); }
    void StartPlayerSpawner() { RpcInitialPlayerSpawn(); }

    Handle<NetworkObject> playerObject;

    void OnSpawned() override { SpawnPlayer(LocalPlayer()); }
    void OnDespawned() override { StopAllRoutines(); }

private:
    Routine SpawnPlayerCo(PlayerRef player);
};

}  // namespace Quorvane::Vantrel
