/*
 * Keeps the match going when players drop out. A leaver is announced and taken off the list, and
 * empty entries are cleared while the room is still in pregame. Once play has begun, a disabled
 * level controller is instead switched on again, with transferringLevelControl marking the time in
 * between.
 */
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"

namespace Quorvane::Vantrel {

void GameController::OnPlayerLeft(NetworkRunner& runner, PlayerRef player) {
    if (NetworkObject* root = runner.GetPlayerObject(player)) RPCGPlayerLeft(*root);
}

void GameController::DropLeaver(NetworkObject& leaver) {
    auto* player = leaver.Get<NetworkPlayer>();
    if (!player || !HasStateAuthority()) return;
    const std::string notice = "Player Left - " + player->networkPlayerData.NickName.Get();
    for (NetworkPlayer* listed : players) {
        if (listed) listed->RPCPlayerLeft(notice);
    }
    // Remove fails for a player who is no longer listed, so a second report of the same leaver
    // does not touch the ready button.
    if (players.Remove(player) && state == GameState::pregame) SetReadyButtonState();
}

void GameController::KillCharactersOf(NetworkPlayer& quittingPlayer) const {
    if (GroupOf(gameName) != ModeGroup::Test) quittingPlayer.playerObject.KillLocalPlayerCharactersOnDisconnect();
}

void GameController::CheckForNullPlayableCharacters() {
    if (!HasStateAuthority()) return;
    if (state == GameState::pregame) return DropMissingPlayers();
    const LevelController& level = *LevelController::instance();
    if (IsPlaying() && !hasQuit && level.HasBegun() && !level.IsEnabled()) TransferLevelControlToNextPlayer();
}

void GameController::DropMissingPlayers() {
    while (players.Remove(nullptr)) {
        RPCUpdatePlayerDisplayStatus(false);
        SetReadyButtonState();
    }
}

bool GameController::CheckIfNullPlayerWasTheHost(int index) const {
    // The entry at index itself is not read: index 0 always gives true, and index 2 gives false as
    // soon as slot 0 or 1 is filled.
    for (int i = 0; i < index; ++i) {
        if (players[i]) return false;
    }
    return true;
}

void GameController::TransferLevelControl() {
    if (GroupOf(gameName) == ModeGroup::Test) return;
    transferringLevelControl = true;
    LevelController::instance()->SetEnabled(false);
}

// Only the master's turn controller can give turns, so the next holder is this peer, which has just become master.
void GameController::TransferLevelControlToNextPlayer() {
    transferringLevelControl = true;
    // Without a local player there is nobody to send the call through, so control is taken
    // directly.
    localPlayer ? localPlayer->playerObject.RPC_ActivateLevelController(*localPlayer) : TakeLevelControl();
}

void GameController::TakeLevelControl() {
    if (!HasStateAuthority() || !IsPlaying()) return;
    transferringLevelControl = false;
    LevelController::instance()->SetEnabled(true);
}

}  // namespace Quorvane::Vantrel
