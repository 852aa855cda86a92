/*
 * Takes a match from the waiting room to the start of play. The authority lists players during
 * pregame, and CheckReadyState moves the state to game once everyone is ready and both sides are
 * present. StartGameAfterDelay then counts down, checks again, and either starts the level or
 * reopens the room through WaitForOpponents. The state and the player list are networked, so a
 * peer that gains authority can take up the work at either stage.
 */
#include "match/flow/game_controller.h"

#include "engine/physics/physics.h"
#include "kit/messages/message_lines.h"
#include "match/flow/level_controller.h"
#include "match/hud/panels/pregame_ui.h"
#include "match/hud/panels/room_details_ui.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kSecondsToStart = 4;
constexpr float kShoulderToShoulder = 1.15f;

}  // namespace

void GameController::OnSpawned() {
    // Connected before the authority check, so that every peer hears of departures, not just the
    // master.
    Runner()->onPlayerLeft.Connect(this, &GameController::OnPlayerLeft);
    if (!HasStateAuthority() || state != GameState::none) return;
    state = GameState::pregame;
    OnChangeState();
}

// Whatever the last master had not got round to is done now.
void GameController::OnAuthorityGained() {
    if (state == GameState::none) state = GameState::pregame;
    if (state == GameState::pregame) {
        // AddPlayers passes over those already listed, so this only fills the gaps.
        RegisterPresentPlayers();
    } else if (!LevelController::instance()->HasBegun()) {
        // The last master's countdown does not carry over; a full new one of 4 seconds runs here.
        StartRoutine(StartGameAfterDelay());
    }
}

void GameController::OnFrame() {
    if (!IsSpawned()) return;
    CheckForNullPlayableCharacters();
}

void GameController::OnNetworkTick() {
    if (state == GameState::pregame) CheckReadyState();
    if (isOver && !hasResult) AnnounceResult();
    RunTimer();
}

// Clearing the timer makes onTimerEnd fire once per run. The signal comes last, so that a listener
// which sets a new timer does not have it wiped by this reset.
void GameController::RunTimer() {
    const bool expired = timer->Expired();
    if (expired) timer = {};
    remainingTime = timer->RemainingTime();
    if (expired) onTimerEnd.Emit();
}

// Writing `state` does not call this; whoever writes it does. At the start the two lie apart:
// `state` becomes game when the countdown begins, and onStart is emitted when it ends.
void GameController::OnChangeState() {
    switch (state) {
        case GameState::pregame: return PreGame();
        case GameState::game: return StartGame();
        case GameState::end: return GameOver();
        case GameState::none: return;
    }
}

void GameController::AddPlayers(NetworkPlayer* networkPlayer) {
    if (!networkPlayer) return;
    const bool admits = HasStateAuthority() && state == GameState::pregame;
    // The order matters: only the authority in pregame gets as far as Add, and a player already
    // listed is not added twice. The new entry is the last, hence Count() - 1 below.
    if (admits && !players.Contains(networkPlayer) && players.Add(networkPlayer)) {
        SetPlayerPosition(*networkPlayer, SpawnIndex(players.Count() - 1));
        SetReadyButtonState();
    }
    onRefreshPlayerList.Emit();
}

void GameController::RegisterPresentPlayers() {
    for (const PlayerRef player : Runner()->Players()) {
        if (const NetworkObject* root = Runner()->GetPlayerObject(player)) AddPlayers(root->Get<NetworkPlayer>());
    }
    // Needed even if the loop added nobody, since AddPlayers sets the button only for those it
    // adds.
    SetReadyButtonState();
}

void GameController::OnPlayersChanged() {
    // A change in the list can shift a player's index and with it the spawn point, so each peer
    // places its own characters anew.
    if (state == GameState::pregame && localPlayer) {
        for (PlayableCharacter* character : localPlayer->playerObject.playableCharacters) {
            if (character) PlaceInWaitingLine(*character, *localPlayer);
        }
    }
    onRefreshPlayerList.Emit();
}

int GameController::SpawnIndex(int entry) const {
    // Entries beyond the last point start over: with 4 points, entry 5 gets point 1. With no
    // points the result is -1, which SetPlayerPosition takes as the origin and PlaceInWaitingLine
    // as a reason to move nobody.
    return spawnPoints.empty() ? -1 : entry % static_cast<int>(spawnPoints.size());
}

void GameController::SetPlayerPosition(NetworkPlayer& networkPlayer, int idx) const {
    if (idx < 0) return networkPlayer.RPCSetPosition(Vec3(0), Vec3(0));
    networkPlayer.RPCSetPosition(spawnPoints[idx]->Position(), EulerAngles(spawnPoints[idx]->Rotation()));
}

NetworkPlayer* GameController::FindPlayer(PlayerRef playerID) const {
    for (NetworkPlayer* player : players) {
        if (player && player->playerObject.playerID == playerID) return player;
    }
    return nullptr;
}

void GameController::FindParentAndChildPlayableCharacter(PlayableCharacter& playableCharacter) {
    NetworkPlayer* owner = FindPlayer(playableCharacter.playerID);
    if (!owner) return;
    playableCharacter.GetObject().SetParent(&owner->GetObject(), true);
    playableCharacter.gameName = owner->playerObject.gameName;
    // Must precede PlaceInWaitingLine, which needs the character's slot in the team and the team's
    // size.
    owner->playerObject.AddToPlayableCharactersList(playableCharacter);
    // Every peer sets up the parent, name and list for itself; only the one with authority over
    // the character sends its place and overhead name.
    if (!playableCharacter.HasStateAuthority()) return;
    PlaceInWaitingLine(playableCharacter, *owner);
    playableCharacter.RPCUpdateOverheadName(owner->networkPlayerData.NickName);
}

// A player's characters stand side by side on its spawn point, the first on the left as one faces them.
void GameController::PlaceInWaitingLine(PlayableCharacter& character, NetworkPlayer& owner) const {
    const int index = SpawnIndex(players.IndexOf(&owner));
    if (index < 0) return;
    const Object& point = *spawnPoints[index];
    const PlayerObject& team = owner.playerObject;
    // Slots are spread evenly about the middle: a team of 3 gets 1, 0 and -1, so 1.15, 0 and -1.15
    // along the point's right; a team of 2 gets 0.575 and -0.575.
    const float fromMiddle = (team.playableCharactersCount - 1) / 2.0f - team.SlotOf(character);
    const Vec3 place = point.Position() + point.Right() * (fromMiddle * kShoulderToShoulder);
    // Looks for ground from a little above the place to a little below it. Where there is none,
    // the character goes to the spawn point itself.
    const auto ground = Physics::CastLine(place + kUp, place - kUp, {.layers = LayerMask::Of(Layers::kGround)});
    character.RPCSetPosition(ground ? ground->point : point.Position(), EulerAngles(point.Rotation()));
}

void GameController::SetReadyButtonState() {
    if (GroupOf(gameName) == ModeGroup::None) return;
    const bool isFull = CheckPlayerCount(gameName, players.Count());
    // The argument means hidden, so a full room passes false.
    if (!HasStateAuthority()) return ToggleReadyButton(!isFull);
    isFull ? RPCToggleOnReadyButton() : RPCToggleOffReadyButton();
}

bool GameController::CheckPlayerCount(GameName mode, int playerCount) const {
    return gameModeDataSO.PlayerCount(mode) == playerCount;
}

void GameController::ToggleReadyButton(bool hidden) const {
    PregameUI::instance()->ShowReadyButtonState(hidden);
}

void GameController::UpdatePlayerDisplay(bool disableList) const {
    RoomDetailsUI& room = *RoomDetailsUI::instance();
    room.RefreshPlayerList();
    if (disableList) room.containerGo->SetActive(false);
}

void GameController::CheckReadyState() {
    const auto isReady = [](const NetworkPlayer* player) { return player && player->networkPlayerData.ready; };
    readyCount = static_cast<int>(std::ranges::count_if(players, isReady));
    // Without the test for an empty list, 0 ready of 0 would pass. The entry of a player who has
    // gone still counts towards Count() but is never ready, so it holds the start back while it is
    // listed.
    if (players.IsEmpty() || readyCount != players.Count() || !HasBothSides()) return;
    // Somebody who has only just come in is waited for.
    if (std::ssize(Runner()->Players()) > players.Count()) return;
    // Leaving pregame at once keeps the next tick from starting a second countdown.
    state = GameState::game;
    Runner()->SetSessionOpen(false);
    StartRoutine(StartGameAfterDelay());
}

Routine GameController::StartGameAfterDelay() {
    co_await Seconds(kSecondsToStart);
    // The match may have ended, or authority moved to another peer, while this waited.
    if (!IsPlaying() || !HasStateAuthority()) co_return;
    // Whoever was to play on the other side has left during the count.
    if (!HasBothSides()) co_return WaitForOpponents();
    OnChangeState();
    AssignCharacterRaces();
    ActivateGamemode();
    for (int i = 0; i < players.Count(); ++i) {
        if (players[i]) SetPlayerPosition(*players[i], SpawnIndex(i));
    }
    RPCUpdatePlayerDisplayStatus(true);
}

bool GameController::HasBothSides() const {
    // Counts only entries that still have a player, so a list of two with one gone gives 1 and
    // fails in a mode with teams.
    const auto present = std::ranges::count_if(players, [](const NetworkPlayer* player) { return player != nullptr; });
    return GroupOf(gameName) == ModeGroup::None || present >= 2;
}

void GameController::WaitForOpponents() {
    LogInfo("Waiting for an opponent");
    // Undoes both changes that CheckReadyState made, so its check runs again on the following
    // ticks.
    state = GameState::pregame;
    Runner()->SetSessionOpen(true);
    RPCReopenRoom();
    SetReadyButtonState();
}

void GameController::ShowRoomAgain() const {
    PregameUI::instance()->GetObject().SetActive(true);
    // False refreshes the list without hiding it; the start of a match passes true.
    UpdatePlayerDisplay(false);
    RoomDetailsUI::instance()->containerGo->SetActive(true);
    TextFade::instance()->DisplayMessage("");
    onRoomReopened.Emit();
}

void GameController::AssignCharacterRaces() const {
    for (int i = 0; i < players.Count(); ++i) {
        if (players[i]) {
            players[i]->playerObject.RPCChangeRaceOfPlayableCharacter();
        } else {
            LogError("Playerobject compoonent not found for player {}", i);
        }
    }
}

void GameController::ActivateGamemode() const {
    LevelController& level = *LevelController::instance();
    level.SetEnabled(true);
    // Players are handed over after the level is enabled and before its gameplay is activated.
    for (NetworkPlayer* player : players) level.AddPlayers(player);
    level.ActivateGameplay();
}

}  // namespace Quorvane::Vantrel
