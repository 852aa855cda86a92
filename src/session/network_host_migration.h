#pragma once

#include "session/network_runner_events.h"

namespace Quorvane::Vantrel {

// Brings the device back into its session on a new runner. It belongs to a game scene.
// The scene's objects keep their state and are spawned again; what the players had spawned is not restored.
class NetworkHostMigration : public Component {
public:
    // The new runner takes the old one's place with the handler, and `callbacks` goes on hearing it.
    void StartHostMigration(NetworkRunner& oldRunner, const Template& runnerTemplate, const HostMigrationToken& token,
                            NetworkRunnerEvents& callbacks);
    Task<> OnHostMigrationInit(NetworkRunner& runner, HostMigrationToken hostMigrationToken);
    static Task<StartResult> StartHostMigrationSimulation(NetworkRunner& runner, SessionMode gameMode,
                                                          std::string connectionToken,
                                                          HostMigrationToken migrationToken,
                                                          std::function<void(NetworkRunner&)> migrationResume);
    // The start alone, without a trace.
    Task<StartResult> InitializeNetworkRunnerHostMigration(NetworkRunner& runner,
                                                           HostMigrationToken hostMigrationToken);

    void HostMigrationResume(NetworkRunner& runner);
    Routine CleanUpHostMigrationCo();
    void OnHostMigrationCleanUp();

    // The hash of a player's connection token, or 0.
    static int GetPlayerToken(const NetworkRunner& runner, PlayerRef player);
    // The first mapping of a hash stands.
    void SetConnectionTokenMapping(int token, NetworkObject& networkPlayer) {
        playersMap.emplace(token, networkPlayer);
    }

    // By the hashes of connection tokens. The clean-up despawns the objects of the pending ones.
    std::map<int, Handle<NetworkObject>> playersMap;
    std::vector<int> pendingTokens;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
};

}  // namespace Quorvane::Vantrel
