#pragma once

#include "engine/scene/singleton.h"
#include "match/character/playable_character.h"
#include "match/flow/network_player.h"

namespace Quorvane {
class Text;
}

namespace Quorvane::Vantrel {

// Forms the teams and gives the turns. It is enabled only on the master, whose tick works from the networked state
// alone, so a new master carries on wherever the last one stopped.
class LevelController final : public Singleton<LevelController, NetworkBehaviour> {
public:
    using Characters = NetworkedList<PlayableCharacter*, 10>;

    NetworkedList<NetworkPlayer*, 10> players{this};
    // The living, in turn order.
    Characters allplayableCharacters{this};
    Characters charactersTeamRed{this};
    Characters charactersTeamBlue{this};

    Networked<int> activePlayerCount{this};  // 1v1 rules: 1 while red is to move, 2 while blue is
    // Red's and blue's place in their lists, from 1.
    Networked<int> activePlayableCharacterCountA{this};
    Networked<int> activePlayableCharacterCountB{this};
    Networked<PlayableCharacter*> activePlayableCharacter{this};
    Networked<int> activePlayableCharacterIndex{this};  // in `allplayableCharacters`, when it was picked
    Networked<TickTimer> timer{this};
    Networked<float> remainingTime{this};  // what the timer text shows
    Networked<bool> pauseTimer{this};
    Networked<int> activeTeamCount{this};  // 4v4 rules: 1 while red is to move, 2 while blue is
    Networked<Teams> winningTeam{this, Teams::def};
    Networked<int> turnNumber{this};  // from 1

    Rpc<> RPCInitialiseTeamIndicators{this, From::StateAuthority, To::All, &LevelController::ShowTeams};
    Rpc<PlayableCharacter&, Teams> RPC_DisplayPCTeam{this, From::StateAuthority, To::All,
                                                     &LevelController::DisplayTeam};
    Rpc<PlayableCharacter&, Teams> RPCAddTeamPlayers{this, From::Anyone, To::StateAuthority,
                                                     &LevelController::AddToTeam};
    Rpc<> RPCUpdateTimerOfAllPlayers{this, From::StateAuthority, To::All, &LevelController::ShowTimer};
    Rpc<std::string> RPC_ShowDisplaySequence{this, From::StateAuthority, To::All, &LevelController::ShowStep};
    Rpc<> RPCChangePlayerTurn{this, From::Anyone, To::StateAuthority, &LevelController::ChangePlayerTurn};
    Rpc<Teams, int> RPCHighlightTeamIndicators{this, From::Anyone, To::All, &LevelController::Highlight};
    Rpc<Teams, int> RPCGreyOutTeamIndicator{this, From::Anyone, To::All, &LevelController::GreyOut};
    Rpc<> RPC_CheckIfAnyTeamIsDefeated{this, From::Anyone, To::StateAuthority, &LevelController::CheckForDefeat};
    Rpc<> RPC_InitialiseCustomArmor{this, From::StateAuthority, To::All, &LevelController::DressLocalTeam};
    // The item IDs of the head, hands, torso and legs.
    Rpc<std::string, std::string, std::string, std::string, PlayableCharacter&> RPC_ChangeArmor{
        this, From::Anyone, To::All, &LevelController::ChangeArmor};

    // The x-ray and the orb teleport, on every peer.
    Rpc<> RPC_XRay_On{this, From::Anyone, To::All, [this] { XRay(true); }};
    Rpc<> RPC_XRay_Off{this, From::Anyone, To::All, [this] { XRay(false); }};
    // The character who teleports.
    Rpc<NetworkObject&> RPC_Teleport_On{this, From::Anyone, To::All, &LevelController::TeleportOn};
    Rpc<> RPC_Teleport_Off{this, From::Anyone, To::All, &LevelController::TeleportOff};
    // The orb that it goes to.
    Rpc<NetworkObject&> RPC_TeleportPlayer{this, From::Anyone, To::All, &LevelController::TeleportPlayer};

    // The start.

    void AddPlayers(NetworkPlayer* networkPlayer);
    void ActivateGameplay();
    bool HasBegun() const { return stepsTaken > 0 || nextStep->IsRunning(); }
    // With somebody on each side: only then can a side lose.
    bool HasFormedTeams() const { return stepsTaken > 0; }
    void SortCharactersInTeams();
    void AddPlayableCharactersToTeam(PlayableCharacter& character, Teams team);
    void UpdateCharactersTeamID(PlayableCharacter& character) { character.RPCUpdateOverheadRace(); }
    void PlacePlayersAtSpawnPoints();
    void InitialiseTurnMarkers();
    void InitPlayers();
    void EnableAllTPCUpdates();
    static void CloneArmor(std::string_view headItemID, std::string_view handItemID, std::string_view torsoItemID,
                           std::string_view legItemID, PlayerSkinManager& skin);

    // The turns.

    // Ends the turn; the next begins two seconds later. Any peer may call it, any number of times.
    void TriggerPlayerTurn();
    void GetPlayableCharacter();
    void ActivatePlayableCharacter(PlayableCharacter& character) { character.RPCActivatePlayableCharacter(); }
    bool CheckIfThisCharacterIsActive(const PlayableCharacter* character) const;
    // Call these on every peer: the master's call counts. A pause that is never ended still lets the turn pass.
    void PauseTimer();
    void ResumeTimer();
    float SecondsLeft() const { return timer->IsRunning() ? timer->RemainingTime() : remainingTime.Get(); }

    void RemoveDeadCharactersFromLists(PlayableCharacter& character);
    void CheckForNullPlayableCharacters();
    bool AreBothTeamsOut() const;

    float TurnTime = 30;
    GameName gameName{};
    std::vector<Object*> spawnPointsTeamA;
    std::vector<Object*> spawnPointsTeamB;
    Signal<> onRefreshPlayerList;
    Signal<> onStartStep;  // on every peer, with each text of the start sequence

    void OnWake() override { BecomeInstance(); }

private:
    void OnNetworkTick() override;
    Characters& ListOf(Teams team) { return team == Teams::TeamRed ? charactersTeamRed : charactersTeamBlue; }

    void XRay(bool on);
    void TeleportOn(NetworkObject& character);
    void TeleportOff();
    void TeleportPlayer(NetworkObject& destination);

    void TakeNextStep();
    void SendTimer();
    void ShowTimer();
    void CallOff();
    void InitialiseTeams();
    void InitialiseArmor() { RPC_InitialiseCustomArmor(); }
    Teams TeamFor(int position) const;
    void AddToTeam(PlayableCharacter& character, Teams team);
    void DisplayTeam(PlayableCharacter& character, Teams team);
    void ShowStep(const std::string& message);
    void ShowTeams();
    void DressLocalTeam();
    void ChangeArmor(const std::string& head, const std::string& hand, const std::string& torso, const std::string& leg,
                     PlayableCharacter& character);

    bool IsTurnOpen() const { return endedTurn < turnNumber; }
    void RunTurn();
    void EndTurn(int turn);
    void ChangePlayerTurn();
    void AdvanceSide();
    void WrapCursors();
    void GiveTurn(Teams team, int position);
    void StopTimer();
    void Highlight(Teams team, int position);
    void GreyOut(Teams team, int position);
    void DropTheFallen(Teams team);
    Teams LastTeamStanding() const;  // `def` while both stand, or neither
    void CheckForDefeat();

    Networked<int> stepsTaken{this};       // of the start sequence
    Networked<TickTimer> nextStep{this};   // until its next step, or the next turn
    Networked<TickTimer> turnLimit{this};  // runs on through a pause

    // Every peer hears it, so it is not lost with a master.
    Rpc<int> RPCEndTurn{this, From::Anyone, To::All, &LevelController::EndTurn};
    int endedTurn = 0;
    bool hasShownTeams = false;
};

}  // namespace Quorvane::Vantrel
