/*
 * Runs the turns from networked timers and watches for a beaten side. Each tick drops the fallen,
 * checks for defeat and then, if enabled, moves the turn on. The turns go round in a loop: RunTurn
 * closes one and starts nextStep, TakeNextStep calls for ChangePlayerTurn when that expires, and
 * this sets new timers and picks the next character. Closing goes through RPCEndTurn, so endedTurn
 * catches up with turnNumber on each peer, and IsTurnOpen compares the two.
 */
#include "match/flow/level_controller.h"

#include "match/camera/third_person_camera_controller.h"
#include "match/flow/game_controller.h"
#include "match/hud/panels/game_ui.h"
#include "match/hud/panels/room_details_ui.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kSecondsBetweenTurns = 2;
// How long pauses may draw a turn out: enough for a teleport, the longest flight and a fuse.
constexpr float kMostPausedSeconds = 19;

bool IsOut(const PlayableCharacter* character) {
    return !character || character->HasDied();
}

}  // namespace

void LevelController::OnNetworkTick() {
    CheckForNullPlayableCharacters();
    CheckForDefeat();
    if (!IsEnabled()) return;

    // While nextStep runs, neither branch is taken, which gives the gap between turns. Before the
    // first turn turnNumber is 0 and RunTurn stays out.
    if (nextStep->Expired()) {
        TakeNextStep();
    } else if (turnNumber > 0 && !nextStep->IsRunning()) {
        RunTurn();
    }
    SendTimer();
}

// Every tick but those of a pause, so that the text stands still on every screen from a shot to the next turn.
void LevelController::SendTimer() {
    if (pauseTimer) return;
    remainingTime = SecondsLeft();
    RPCUpdateTimerOfAllPlayers();
}

void LevelController::ShowTimer() {
    GameUI::instance()->ShowSecondsLeft(remainingTime, timer->IsRunning());
}

void LevelController::RunTurn() {
    // turnLimit ignores pauses: with a TurnTime of 30 it expires after 49 seconds, so a turn whose
    // pause is never resumed still ends.
    if (timer->Expired() || turnLimit->Expired() || IsOut(activePlayableCharacter)) TriggerPlayerTurn();
    if (IsTurnOpen()) return;
    StopTimer();
    nextStep = TickTimer::FromSeconds(kSecondsBetweenTurns);
}

void LevelController::TriggerPlayerTurn() {
    if (IsTurnOpen()) RPCEndTurn(turnNumber);
}

// A call that comes late names a turn that is over already.
void LevelController::EndTurn(int turn) {
    if (turn != turnNumber) return;
    endedTurn = turn;
    if (activePlayableCharacter) activePlayableCharacter->EndTurn();
}

void LevelController::ChangePlayerTurn() {
    if (!IsEnabled() || GroupOf(gameName) == ModeGroup::None) return;
    ++turnNumber;
    // Cleared so that the next tick goes on to RunTurn and does not take the expired step again.
    nextStep = {};
    pauseTimer = false;
    timer = TickTimer::FromSeconds(TurnTime);
    turnLimit = TickTimer::FromSeconds(TurnTime + kMostPausedSeconds);
    AdvanceSide();
    GetPlayableCharacter();
}

void LevelController::AdvanceSide() {
    // From 0 the 4v4 count goes 1, 2, 1, 2. Under 1v1 rules with two players both cursors move on
    // after blue, so the order is red 1, blue 1, red 2, blue 2.
    if (Follows4v4Rules(gameName)) {
        activeTeamCount = activeTeamCount == 1 ? 2 : 1;
    } else if (activePlayerCount < players.Count()) {
        ++activePlayerCount;
    } else {
        ++activePlayableCharacterCountA;
        ++activePlayableCharacterCountB;
        activePlayerCount = 1;
    }
}

void LevelController::WrapCursors() {
    // The lists shrink as characters fall, so a cursor can point past the end even without having
    // been moved: 3 in a list of two goes back to 1.
    if (activePlayableCharacterCountA > charactersTeamRed.Count()) activePlayableCharacterCountA = 1;
    if (activePlayableCharacterCountB > charactersTeamBlue.Count()) activePlayableCharacterCountB = 1;
}

void LevelController::GetPlayableCharacter() {
    if (AreBothTeamsOut()) return GameController::instance()->GameOver_Draw();
    WrapCursors();
    const int side = Follows4v4Rules(gameName) ? activeTeamCount : activePlayerCount;
    if (side != 1 && side != 2) return;

    Networked<int>& cursor = side == 1 ? activePlayableCharacterCountA : activePlayableCharacterCountB;
    GiveTurn(side == 1 ? Teams::TeamRed : Teams::TeamBlue, cursor - 1);
    // Under 1v1 rules AdvanceSide moves the cursors instead, once both sides have had their turn.
    if (Follows4v4Rules(gameName)) ++cursor;
}

void LevelController::GiveTurn(Teams team, int position) {
    if (activePlayableCharacter) activePlayableCharacter->RPCDectivatePlayableCharacter();
    PlayableCharacter* candidate = ListOf(team)[position];
    activePlayableCharacter = candidate;
    if (!candidate) {
        LogError("FORCED PLAYER CHANGE");
        if (auto* rig = ThirdPersonCameraController::instance()) rig->ForceEndFiringSequence();
        return TriggerPlayerTurn();
    }
    activePlayableCharacterIndex = allplayableCharacters.IndexOf(candidate);
    ActivatePlayableCharacter(*candidate);
    RPCHighlightTeamIndicators(team, position);
}

bool LevelController::CheckIfThisCharacterIsActive(const PlayableCharacter* character) const {
    return character && character == activePlayableCharacter;
}

void LevelController::PauseTimer() {
    // A second pause finds no running timer and leaves the first one's remaining time alone.
    if (!HasStateAuthority() || !timer->IsRunning()) return;
    StopTimer();
    pauseTimer = true;
}

void LevelController::ResumeTimer() {
    // A turn that was ended during the pause must not get its timer back.
    if (!HasStateAuthority() || !pauseTimer || !IsTurnOpen()) return;
    timer = TickTimer::FromSeconds(remainingTime);
    pauseTimer = false;
}

void LevelController::StopTimer() {
    // Read before the timer is cleared, since SecondsLeft falls back to the old remainingTime once
    // it no longer runs.
    remainingTime = SecondsLeft();
    timer = {};
}

void LevelController::Highlight(Teams team, int position) {
    GameUI::instance()->HighlightCurrentPlayer(team, position);
    RoomDetailsUI::instance()->HighlightCurrentPlayer(team, position);
}

void LevelController::GreyOut(Teams team, int position) {
    GameUI::instance()->GreyOutTeamIndicator(team, position);
    RoomDetailsUI::instance()->ShowDeadPlayerIndicator(team, position);
}

void LevelController::RemoveDeadCharactersFromLists(PlayableCharacter& character) {
    if (HasStateAuthority()) CheckForNullPlayableCharacters();
    if (CheckIfThisCharacterIsActive(&character)) TriggerPlayerTurn();
}

void LevelController::CheckForNullPlayableCharacters() {
    DropTheFallen(Teams::TeamRed);
    DropTheFallen(Teams::TeamBlue);
    for (int position = allplayableCharacters.Count() - 1; position >= 0; --position) {
        if (IsOut(allplayableCharacters[position])) allplayableCharacters.RemoveAt(position);
    }
}

void LevelController::DropTheFallen(Teams team) {
    Characters& characters = ListOf(team);
    // From the back, so that a removal does not shift the entries still to be looked at. With
    // positions 1 and 3 fallen, 3 and then 1 are sent, both as they stood before the pass.
    for (int position = characters.Count() - 1; position >= 0; --position) {
        if (!IsOut(characters[position])) continue;
        characters.RemoveAt(position);
        RPCGreyOutTeamIndicator(team, position);
    }
}

bool LevelController::AreBothTeamsOut() const {
    // all_of is true for an empty list, so a side whose characters have all been removed counts as
    // out.
    return std::ranges::all_of(charactersTeamRed, IsOut) && std::ranges::all_of(charactersTeamBlue, IsOut);
}

Teams LevelController::LastTeamStanding() const {
    const bool redIsOut = std::ranges::all_of(charactersTeamRed, IsOut);
    if (redIsOut == std::ranges::all_of(charactersTeamBlue, IsOut)) return Teams::def;
    return redIsOut ? Teams::TeamBlue : Teams::TeamRed;
}

void LevelController::CheckForDefeat() {
    GameController& game = *GameController::instance();
    // Before the first step the team lists are empty and would read as a draw.
    if (!game.IsPlaying() || stepsTaken == 0 || GroupOf(gameName) == ModeGroup::None) return;
    winningTeam = LastTeamStanding();
    if (winningTeam == Teams::def && !AreBothTeamsOut()) return;
    if (winningTeam != Teams::def) LogInfo("{} won", winningTeam == Teams::TeamBlue ? "Blue" : "Red");
    game.RPC_TriggerGameOver();
}

}  // namespace Quorvane::Vantrel
