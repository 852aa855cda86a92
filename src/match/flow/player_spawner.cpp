/*
 * Defines the player template and spawns it for the local player in two timed steps: first the
 * player object, then, a second later, its characters. The state of the match is checked before
 * each step.
 */
#include "match/flow/player_spawner.h"

#include "match/flow/game_controller.h"

namespace Quorvane::Vantrel {

Template PlayerSpawner::PlayerTemplate() {
    return {"Player", [](Object& root) {
                // The data comes first, because the team and the root both take a reference to it.
                auto& data = root.Add<NetworkPlayerData>();
                root.Add<NetworkPlayer>(data, root.Add<PlayerObject>(data));
            }};
}

// Whoever slips in just as the match begins only watches.
Routine PlayerSpawner::SpawnPlayerCo(PlayerRef player) {
    co_await Seconds(0.5f);
    const GameController& game = *GameController::instance();
    // The routine can be started by the spawn and by the remote call; the second to wake finds the
    // object there and stops.
    if (playerObject || game.state > GameState::pregame) co_return;
    playerObject = Spawn(PlayerTemplate(), kUp, kNoRotation, player);
    playerObject->Get<PlayerObject>()->playerID = player;
    Runner()->SetPlayerObject(player, *playerObject);

    co_await Seconds(1);
    // Checked again, since the match may have begun or the player gone during the wait.
    if (playerObject && game.state <= GameState::pregame) playerObject->Get<PlayerObject>()->SpawnPlayableCharacters();
}

}  // namespace Quorvane::Vantrel
