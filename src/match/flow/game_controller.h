#pragma once

#include "catalog/levels/reward.h"
#include "catalog/modes/game_mode_data.h"
#include "catalog/modes/teams.h"
#include "engine/scene/singleton.h"
#include "match/flow/network_player.h"
#include "match/flow/player_object.h"
#include "match/world/destruction/modular_destruction_handler.h"

namespace Quorvane {
class LineRenderer;
}

namespace Quorvane::Vantrel {

enum class GameState { none, pregame, game, end };

// Runs a match's session: who takes part, the ready check, the start, who holds level control, and the result.
// The master decides each of these, from state that the next master can carry on from.
class GameController final : public Singleton<GameController, NetworkBehaviour> {
public:
    static constexpr int kExecutionOrder = -50;

    // In the order in which they registered. One whose player has gone reads as empty.
    NetworkedList<NetworkPlayer*, 10> players{this, &GameController::OnPlayersChanged};
    Networked<TickTimer> timer{this};
    Networked<float> remainingTime{this};
    Networked<GameState> state{this};
    Networked<int> readyCount{this};
    Networked<bool> transferringLevelControl{this};

    Rpc<int> RPCSetTimer{this, From::Anyone, To::StateAuthority, &GameController::SetTimer};
    Rpc<bool> RPCUpdatePlayerDisplayStatus{this, From::Anyone, To::All, &GameController::UpdatePlayerDisplay};
    Rpc<> RPCToggleOnReadyButton{this, From::Anyone, To::All, [this] { ToggleReadyButton(false); }};
    Rpc<> RPCToggleOffReadyButton{this, From::Anyone, To::All, [this] { ToggleReadyButton(true); }};
    Rpc<NetworkObject&> RPCGPlayerLeft{this, From::Anyone, To::All, &GameController::DropLeaver};
    Rpc<> RPC_TriggerGameOver{this, From::Anyone, To::All, &GameController::TriggerGameOver};
    Rpc<std::string, Handle<PlayerObject>, Handle<PlayerObject>, bool> RPCShowGameOver1v1{
        this, From::Anyone, To::All, &GameController::ShowGameOver1v1};
    Rpc<Teams, bool> RPCShowGameOver4v4{this, From::Anyone, To::All, &GameController::ShowGameOver4v4};
    Rpc<ModularDestructionHandler&> RPC_DestroyDestructableObject{
        this, From::Anyone, To::All, [](ModularDestructionHandler& prop) { prop.DestroyDestructableObject(); }};
    Rpc<NetworkPlayer&> RPC_KillLocalPlayerCharactersOnDisconnect{this, From::Anyone, To::All,
                                                                  &GameController::KillCharactersOf};
    // The start was called off for want of an opponent: every peer shows the room again.
    Rpc<> RPCReopenRoom{this, From::StateAuthority, To::All, &GameController::ShowRoomAgain};

    // The room.

    void AddPlayers(NetworkPlayer* networkPlayer);
    void SetPlayerPosition(NetworkPlayer& networkPlayer, int idx) const;  // -1: the origin
    NetworkPlayer* FindPlayer(PlayerRef playerID) const;
    void FindParentAndChildPlayableCharacter(PlayableCharacter& playableCharacter);

    // The master's word goes to all; any other peer's list may be behind, so it only speaks for itself.
    void SetReadyButtonState();
    bool CheckPlayerCount(GameName mode, int playerCount) const;
    void ToggleReadyButton(bool hidden) const;
    void CheckReadyState();
    // A match needs somebody on each side: in every mode with teams, two listed players at least.
    bool HasBothSides() const;
    // Back to pregame, open and listed, until somebody comes for the other side. The master's.
    void WaitForOpponents();

    // The start.

    Routine StartGameAfterDelay();
    void AssignCharacterRaces() const;
    void ActivateGamemode() const;
    void OnChangeState();
    void PreGame() const { onPregame.Emit(); }
    void StartGame() const { onStart.Emit(); }

    // Leaving.

    void ToggleHasQuit(bool toggle) { hasQuit = toggle; }
    bool ReturnHasQuit() const { return hasQuit; }
    // Lays level control down, for the peer that becomes master once this one has left.
    void TransferLevelControl();
    void TransferLevelControlToNextPlayer();
    void TakeLevelControl();
    void CheckForNullPlayableCharacters();
    bool CheckIfNullPlayerWasTheHost(int index) const;

    // The end.

    // Unlike `state`, these hold here from the moment the call was heard, whatever becomes of the master.
    bool IsOver() const { return isOver; }
    bool IsPlaying() const { return state == GameState::game && !isOver; }
    void GameOver();
    void GameOver_Draw();
    PlayerObject* Get1v1WinningPlayer() const { return LastPlayer(false); }
    PlayerObject* Get1v1LosingPlayer() const { return LastPlayer(true); }
    void UpdateGameEndObjectives(const PlayerObject& winningPlayer) const;
    static bool CheckWinWithNRacesAchievement(const PlayerObject& playerObject, int num);
    void GiveVictoryRewards(bool isWinner) const;
    void GivePenalty() const;

    Handle<NetworkPlayer> localPlayer;
    bool hasQuit = false;
    bool rewardDropped = false;
    GameName gameName{};               // the scene's, so it is the room's whatever mode the menu showed
    std::vector<Object*> spawnPoints;  // where players wait
    LineRenderer* line = nullptr;      // the one trajectory line, shared by all weapons

    const GameModeDataSO& gameModeDataSO = GameModeDataSO::Get();
    const RewardSO& rewardSO = RewardTable::Get().victory;
    const RewardSO& penaltySO = RewardTable::Get().penalty;
    const BoosterItem& xpBooster = *RewardTable::Get().xpBooster;

    Signal<> onRefreshPlayerList;
    Signal<> onPregame;
    Signal<> onStart;
    Signal<> onGameOver;
    Signal<> onResult;        // a moment after `onGameOver`
    Signal<> onRoomReopened;  // on every peer, when the start was called off
    Signal<> onUpdateStats;
    Signal<> onTimerEnd;
    Signal<> onAttackCompleted;

    void OnWake() override { BecomeInstance(); }
    void OnSpawned() override;
    void OnAuthorityGained() override;
    void OnPropertyChanged(const NetworkedProperty&) override { onUpdateStats.Emit(); }
    void OnFrame() override;

private:
    void OnNetworkTick() override;
    void OnPlayersChanged();
    void RegisterPresentPlayers();
    void OnPlayerLeft(NetworkRunner& runner, PlayerRef player);
    void SetTimer(int seconds) { timer = TickTimer::FromSeconds(static_cast<float>(seconds)); }
    void RunTimer();
    void DropMissingPlayers();
    void UpdatePlayerDisplay(bool disableList) const;
    int SpawnIndex(int entry) const;
    void PlaceInWaitingLine(PlayableCharacter& character, NetworkPlayer& owner) const;

    void DropLeaver(NetworkObject& leaver);
    void KillCharactersOf(NetworkPlayer& quittingPlayer) const;
    void ShowRoomAgain() const;

    void TriggerGameOver();
    void AnnounceResult();
    bool TakeResult();
    PlayerObject* LastPlayer(bool defeated) const;
    void ShowGameOver1v1(const std::string& winner, PlayerObject* winnerPO, PlayerObject* losingPO, bool draw);
    void ShowGameOver4v4(Teams winner, bool draw);
    void Settle(bool hasWon);
    int WithBooster(int experience) const;

    bool isOver = false;
    bool hasResult = false;
};

}  // namespace Quorvane::Vantrel
