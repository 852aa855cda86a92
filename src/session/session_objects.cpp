/*
 * Hangs the session's components under a scene's root, giving each an object of its own name.
 */
#include "session/session_objects.h"

#include "session/network_debug.h"
#include "session/network_host_migration.h"
#include "session/network_runner_handler.h"
#include "session/selected_race_data.h"
#include "session/vantrel_game_manager.h"

namespace Quorvane::Vantrel {

void AddLobbySessionObjects(Object& root) {
    root.AddChild("NetworkDebug").Add<NetworkDebug>();
    // Comes before the game manager, which on waking looks for the handler's instance and writes
    // the starting mode into it only if there is one.
    root.AddChild("NetworkRunnerHandler").Add<NetworkRunnerHandler>();
    root.AddChild("VantrelGameManager").Add<VantrelGameManager>();
    root.AddChild("SelectedRaceData").Add<SelectedRaceData>();
}

void AddMatchSessionObjects(Object& root) {
    root.AddChild("NetworkDebug").Add<NetworkDebug>();
    root.AddChild("NetworkHostMigration").Add<NetworkHostMigration>();
}

}  // namespace Quorvane::Vantrel
