/*
 * Ends a match and pays out for it. TriggerGameOver moves the state to end once, and
 * AnnounceResult sends the winner, or a draw, as an RPC. ShowGameOver1v1 and ShowGameOver4v4 pass
 * through TakeResult, which lets one result in, then fill the result screen from the local
 * player's point of view. Settle follows for a peer that won or lost, and gives the reward or the
 * penalty once; a draw gives neither.
 */
#include <set>

#include "match/camera/third_person_camera_controller.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/hud/panels/game_over_ui.h"
#include "profile/objectives/objective_manager.h"
#include "profile/rewards/reward_handler.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

// The profile changes at once, but the result has the screen to itself for this long.
constexpr float kSecondsBeforePopup = 3;

const char* TitleOf(Teams team) {
    return team == Teams::TeamBlue ? "Team Blue" : team == Teams::TeamRed ? "Team Red" : "Team Default";
}

}  // namespace

void GameController::TriggerGameOver() {
    // A second trigger, or one before the game state, changes nothing, so OnChangeState runs once
    // for the end.
    if (isOver || state < GameState::game) return;
    LogInfo("Game Over Triggered");
    isOver = true;
    state = GameState::end;
    OnChangeState();
}

void GameController::GameOver() {
    LevelController& level = *LevelController::instance();
    level.SetEnabled(false);
    if (level.activePlayableCharacter) level.activePlayableCharacter->EndTurn();
    onGameOver.Emit();
}

// One peer names the result, a tick after the trigger, so that all agree and every victim of the last blast counts.
void GameController::AnnounceResult() {
    state = GameState::end;
    if (Follows4v4Rules(gameName)) {
        const LevelController& level = *LevelController::instance();
        // Asked before winningTeam is read, since that is def both for a draw and for a match
        // still going on.
        if (level.AreBothTeamsOut()) return GameOver_Draw();
        LogError("RPCSHowGameOver4v4");
        RPCShowGameOver4v4(level.winningTeam, false);
    } else if (Follows1v1Rules(gameName)) {
        PlayerObject* winner = Get1v1WinningPlayer();
        winner ? RPCShowGameOver1v1(winner->data.NickName, winner, Get1v1LosingPlayer(), false) : GameOver_Draw();
    }
}

void GameController::GameOver_Draw() {
    if (Follows1v1Rules(gameName)) RPCShowGameOver1v1("None", nullptr, nullptr, true);
    if (Follows4v4Rules(gameName)) RPCShowGameOver4v4(Teams::def, true);
}

// Later entries replace earlier ones: with players undefeated, defeated, undefeated, asking for
// false gives the third. Null when nobody fits.
PlayerObject* GameController::LastPlayer(bool defeated) const {
    PlayerObject* last = nullptr;
    for (NetworkPlayer* player : players) {
        if (player && player->playerObject.IsDefeated() == defeated) last = &player->playerObject;
    }
    return last;
}

// False when the match has had its result already, or has not begun.
bool GameController::TakeResult() {
    // The result may reach a peer before its own trigger, so the match is ended here first. If it
    // has not begun, isOver stays false and hasResult is left unset, so a later result still
    // counts.
    TriggerGameOver();
    if (!isOver || std::exchange(hasResult, true)) return false;
    onResult.Emit();
    if (auto* rig = ThirdPersonCameraController::instance()) rig->ShowResult();
    return true;
}

void GameController::ShowGameOver1v1(const std::string& winner, PlayerObject* winnerPO, PlayerObject* losingPO,
                                     bool draw) {
    // TakeResult comes first, so for a player who has quit the result still counts as taken and
    // onResult is emitted; the screen and the rewards are skipped.
    if (!TakeResult() || hasQuit) return;
    GameOverUI& screen = *GameOverUI::instance();
    if (draw) return screen.Show("Match Draw. Neither player emerges victorious.", Outcome::Draw);

    const auto isLocal = [this](PlayerObject* team) { return localPlayer && team == &localPlayer->playerObject; };
    const Outcome outcome = isLocal(winnerPO) ? Outcome::Victory : isLocal(losingPO) ? Outcome::Defeat : Outcome::None;
    screen.Show(winner + " won this match.", outcome);
    if (outcome != Outcome::None) Settle(outcome == Outcome::Victory);
}

void GameController::ShowGameOver4v4(Teams winner, bool draw) {
    if (!TakeResult()) return;
    LogError("Show Game Over");
    GameOverUI& screen = *GameOverUI::instance();
    if (draw) return screen.Show("Match Draw. Neither team emerges victorious.", Outcome::Draw);

    // The side is read from the first character's teamID; a peer without one sees the winner but
    // gets no reward or penalty.
    const PlayableCharacter* own = localPlayer ? localPlayer->playerObject.FirstCharacter() : nullptr;
    const Outcome outcome = !own ? Outcome::None : own->teamID == winner ? Outcome::Victory : Outcome::Defeat;
    screen.Show(fmt::format("{} won this match.", TitleOf(winner)), outcome);
    if (own) Settle(outcome == Outcome::Victory);
}

void GameController::Settle(bool hasWon) {
    if (std::exchange(rewardDropped, true)) return;
    LogError("{} {}", Follows4v4Rules(gameName) ? "4v4" : "1v1", hasWon ? "victory" : "defeat");
    if (!hasWon) return GivePenalty();
    UpdateGameEndObjectives(localPlayer->playerObject);
    GiveVictoryRewards(true);
}

void GameController::UpdateGameEndObjectives(const PlayerObject& winningPlayer) const {
    ObjectiveManager& objectives = *ObjectiveManager::Instance();
    if (CheckWinWithNRacesAchievement(winningPlayer, 2)) objectives.AddProgress(ObjectiveIds::kWinWith2Races, 1);
    if (CheckWinWithNRacesAchievement(winningPlayer, 1)) objectives.AddProgress(ObjectiveIds::kWinWith1Races, 1);
    objectives.AddProgress(ObjectiveIds::kWin50PvP, 1);
}

bool GameController::CheckWinWithNRacesAchievement(const PlayerObject& playerObject, int num) {
    std::set<RaceState> races;
    for (const PlayableCharacter* character : playerObject.playableCharacters) {
        if (character) races.insert(character->race);
    }
    // The number must match exactly: three characters of two races pass for 2 and fail for 1, as
    // duplicates collapse in the set.
    return std::ssize(races) == num;
}

void GameController::GiveVictoryRewards(bool isWinner) const {
    LogInfo("Give victory rewards {}", isWinner ? "True" : "False");
    if (!isWinner) return;
    // Works on a copy, so that the booster's share is not added to rewardSO itself.
    RewardSO reward = rewardSO;
    reward.XPReward = WithBooster(reward.XPReward);
    RewardHandler::Instance()->GiveReward(reward.ToDictionary(), kSecondsBeforePopup);
}

void GameController::GivePenalty() const {
    LogError("4v4 defeat 1");
    RewardDictionary penalty;
    // Experience goes in when above zero and trophies when below it, so an entry with nothing to
    // change is left out. A booster enlarges this experience as well.
    if (penaltySO.XPReward > 0) penalty.emplace_back(RewardKeys::kXp, WithBooster(penaltySO.XPReward));
    if (penaltySO.TrophyReward < 0) penalty.emplace_back(RewardKeys::kTrophy, penaltySO.TrophyReward);
    RewardHandler::Instance()->GivePenalty(penalty, kSecondsBeforePopup);
}

int GameController::WithBooster(int experience) const {
    const bool boosted = LiveProfile().IsItemUnlocked(xpBooster.itemID);
    // The product is formed before the division: 55 with an amount of 50 comes to 82, the fraction
    // dropped.
    return experience + (boosted ? experience * xpBooster.amount / 100 : 0);
}

}  // namespace Quorvane::Vantrel
