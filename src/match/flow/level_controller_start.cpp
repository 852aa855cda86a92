/*
 * Takes a match from a list of players to its first turn. AddPlayers collects players and their
 * characters, ActivateGameplay starts the clock, and TakeNextStep then works through a fixed
 * sequence kept in networked state. The order matters, because later steps read the team lists
 * that the first one fills. If that first step leaves a side empty, CallOff clears the lists and
 * the progress and sends the room back to waiting.
 */
#include "catalog/items/customisation_manager_game.h"
#include "kit/messages/message_lines.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character_data.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/hud/panels/game_ui.h"
#include "match/hud/panels/room_details_ui.h"
#include "profile/objectives/objective_manager.h"

namespace Quorvane::Vantrel {
namespace {

void PlaceTeam(const LevelController::Characters& team, const std::vector<Object*>& points) {
    auto point = points.begin();
    for (PlayableCharacter* character : team) {
        // A null entry does not use up a point. Of five characters with four points, the fifth
        // gets no new position.
        if (!character || point == points.end()) continue;
        character->RPCSetPosition((*point)->Position(), EulerAngles((*point)->Rotation()));
        ++point;
    }
}

}  // namespace

void LevelController::AddPlayers(NetworkPlayer* networkPlayer) {
    if (!networkPlayer) return;
    // The characters are added along with a new player and not again, though the refresh signal
    // goes out each time. Their order here decides the sides under 4v4 rules.
    if (!players.Contains(networkPlayer) && players.Add(networkPlayer)) {
        for (PlayableCharacter* character : networkPlayer->playerObject.playableCharacters)
            allplayableCharacters.Add(character);
    }
    onRefreshPlayerList.Emit();
}

void LevelController::ActivateGameplay() {
    LogInfo("Activating Gameplay");
    nextStep = TickTimer::FromSeconds(1);
}

// After the last step of the start sequence, every step is a turn.
void LevelController::TakeNextStep() {
    struct Step {
        const char* text;
        void (LevelController::*action)();
        float seconds;
    };
    // With the one second from ActivateGameplay, the steps fall at about 1, 3, 5, 7, 9 and 11
    // seconds and the first turn at 14.
    static constexpr std::array<Step, 6> kSequence{{
        {"FORMING TEAMS", &LevelController::SortCharactersInTeams, 2},
        {"SPAWNING CHARACTERS", &LevelController::PlacePlayersAtSpawnPoints, 2},
        {"SETTING UP TURN SEQUENCE", &LevelController::InitialiseTurnMarkers, 2},
        {"INITIALISING TEAMS", &LevelController::InitialiseTeams, 2},
        {"EQUIPPING ARMORS", &LevelController::InitialiseArmor, 2},
        {"STARTING MATCH", &LevelController::InitPlayers, 3},
    }};
    if (static_cast<std::size_t>(stepsTaken) >= kSequence.size()) return RPCChangePlayerTurn();

    const Step& step = kSequence[stepsTaken];
    // The count and the timer are set before the action runs, because CallOff, reached from the
    // first action, resets both; set afterwards, they would undo that reset.
    ++stepsTaken;
    nextStep = TickTimer::FromSeconds(step.seconds);
    RPC_ShowDisplaySequence(step.text);
    (this->*step.action)();
}

void LevelController::ShowStep(const std::string& message) {
    TextFade::instance()->DisplayMessage(message);
    onStartStep.Emit();
}

void LevelController::SortCharactersInTeams() {
    if (!HasStateAuthority()) return LogError("No State Authority ");
    LogInfo("SortCharactersInTeams");
    LogInfo("all playable characters Count: {}", allplayableCharacters.Count());
    for (int position = 0; position < allplayableCharacters.Count(); ++position) {
        PlayableCharacter* character = allplayableCharacters[position];
        const Teams team = character ? TeamFor(position) : Teams::def;
        if (team == Teams::def) continue;
        AddPlayableCharactersToTeam(*character, team);
        RPC_DisplayPCTeam(*character, team);
        UpdateCharactersTeamID(*character);
    }
    if (LastTeamStanding() != Teams::def || AreBothTeamsOut()) CallOff();
}

// A side that nobody stands on, as when its player left during the count, cannot lose, so there is no match: the room
// waits for somebody to come.
void LevelController::CallOff() {
    LogInfo("No match without an opponent");
    SetEnabled(false);
    // At 0 CheckForDefeat returns early, so the emptied lists are not taken for a draw.
    stepsTaken = 0;
    nextStep = {};
    players.Clear();
    for (Characters* list : {&allplayableCharacters, &charactersTeamRed, &charactersTeamBlue}) list->Clear();
    GameController::instance()->WaitForOpponents();
}

Teams LevelController::TeamFor(int position) const {
    // By position and not by owner: 0 and 2 go to red, 1 and 3 to blue.
    if (Follows4v4Rules(gameName)) return position % 2 == 0 ? Teams::TeamRed : Teams::TeamBlue;
    if (!Follows1v1Rules(gameName)) return Teams::def;
    const auto belongsTo = [&](const NetworkPlayer* player) {
        return player && player->playerObject.playerID == allplayableCharacters[position]->playerID.Get();
    };
    // The first player listed is red and the second blue; a character that belongs to neither gets
    // def and is left out of the teams.
    return belongsTo(players[0]) ? Teams::TeamRed : belongsTo(players[1]) ? Teams::TeamBlue : Teams::def;
}

void LevelController::AddPlayableCharactersToTeam(PlayableCharacter& character, Teams team) {
    if (team != Teams::def) RPCAddTeamPlayers(character, team);
}

void LevelController::AddToTeam(PlayableCharacter& character, Teams team) {
    if (team == Teams::def) return;
    // Taken off the other side first, so a character is in one list at most; the check below keeps
    // a repeated call from adding a duplicate.
    ListOf(team == Teams::TeamRed ? Teams::TeamBlue : Teams::TeamRed).Remove(&character);
    if (!ListOf(team).Contains(&character)) ListOf(team).Add(&character);
}

void LevelController::DisplayTeam(PlayableCharacter& character, Teams team) {
    character.ShowTeam(team);
    // ShowGameOver4v4 compares this with the winner to tell victory from defeat, so it has to be
    // set on every peer.
    character.teamID = team;
}

void LevelController::PlacePlayersAtSpawnPoints() {
    LogInfo("PlacePlayersAtSpawnPoints");
    PlaceTeam(charactersTeamRed, spawnPointsTeamA);
    PlaceTeam(charactersTeamBlue, spawnPointsTeamB);
}

void LevelController::InitialiseTurnMarkers() {
    // Zero, because AdvanceSide counts up before the first pick, which makes red begin.
    activePlayerCount = 0;
    activeTeamCount = 0;
    activePlayableCharacterCountA = 1;
    activePlayableCharacterCountB = 1;
}

void LevelController::InitialiseTeams() {
    pauseTimer = false;
    // No turn timer runs yet, so SecondsLeft returns this value and the text shows the full time
    // until the first turn.
    remainingTime = TurnTime;
    RPCInitialiseTeamIndicators();
}

void LevelController::ShowTeams() {
    // Each peer keeps hasShownTeams for itself, and it stops a repeated call from adding the
    // objective progress twice.
    if (std::exchange(hasShownTeams, true)) return;
    LogInfo("Initialising Team Indicators");
    LogInfo("Team Red Count {}", charactersTeamRed.Count());
    LogInfo("Team Blue Count {}", charactersTeamBlue.Count());
    GameUI::instance()->InitialiseTeamIndicator(charactersTeamRed.Copy(), charactersTeamBlue.Copy());
    if (Follows1v1Rules(gameName)) ObjectiveManager::Instance()->AddProgress(ObjectiveIds::kPlay1v1, 1);
    if (Follows4v4Rules(gameName)) ObjectiveManager::Instance()->AddProgress(ObjectiveIds::kPlay4v4, 1);
    RoomDetailsUI::instance()->ShowTeamPlayerList();
    Runner()->SetSessionOpen(false);
}

void LevelController::DressLocalTeam() {
    NetworkPlayer* local = GameController::instance()->localPlayer;
    if (local && players.Contains(local)) local->playerObject.InitialiseCustomArmor();
}

void LevelController::ChangeArmor(const std::string& head, const std::string& hand, const std::string& torso,
                                  const std::string& leg, PlayableCharacter& character) {
    CloneArmor(head, hand, torso, leg, *character.playerSkinManager);
    // A dead character is dressed but skips this part, so its health is not set up anew.
    if (!character.HasDied()) {
        character.playableCharacterData->InitializeCollidersRBandControl();
        character.playableCharacterData->InitialiseHealthAndShield();
    }
    LogInfo("Change Armor RPC Call 4 ");
}

void LevelController::CloneArmor(std::string_view headItemID, std::string_view handItemID, std::string_view torsoItemID,
                                 std::string_view legItemID, PlayerSkinManager& skin) {
    const std::array ids{headItemID, handItemID, torsoItemID, legItemID};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An ID that yields no piece is passed over, and the others are still equipped.
        if (const auto* piece = CustomisationManager_Game::Instance()->GetItemDataFromID(ids[i])) skin.Equip(*piece);
        // The last line comes once the health is reset too.
        if (i + 1 < ids.size()) LogInfo("Change Armor RPC Call {} ", i + 1);
    }
}

void LevelController::InitPlayers() {
    // Goes by the teams and not by allplayableCharacters, so a character without a side is not
    // initialised.
    for (const Characters* team : {&charactersTeamRed, &charactersTeamBlue}) {
        for (PlayableCharacter* character : *team) {
            if (character) character->RPCInit();
        }
    }
}

void LevelController::EnableAllTPCUpdates() {
    for (PlayableCharacter* character : allplayableCharacters) {
        if (character) character->thirdPersonController->updateEnabled = true;
    }
}

}  // namespace Quorvane::Vantrel
