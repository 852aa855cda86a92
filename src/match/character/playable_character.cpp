/*
 * Brings a spawned character into the match, keeps its overhead texts and looks in step with its
 * name, race and team, and carries out its death. Spawning starts a routine that waits until the
 * game knows the player, then links the character to its parent. Several of the other methods are
 * the local half of the header's RPCs and so run on every peer. Placing and dying both stop
 * movement through the same toggle.
 */
#include "match/character/playable_character.h"

#include "base/enum_names.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character_data.h"
#include "match/character/player_world_canvas.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/hud/panels/race_selection_manager.h"

namespace Quorvane::Vantrel {

void PlayableCharacter::OnSpawned() {
    StartRoutine(Attach());
}

// The model stays hidden until the player is found, so nobody sees a character that is not yet
// linked. Input then opens on the owner's peer alone, and the name is copied there because
// `playerObject` is set nowhere else.
Routine PlayableCharacter::Attach() {
    Object& model = playerSkinManager->GetObject();
    model.SetActive(false);
    co_await Seconds(0.3f);
    GameController& game = *GameController::instance();
    co_await Until([&] { return game.FindPlayer(playerID) != nullptr; });

    game.FindParentAndChildPlayableCharacter(*this);
    model.SetActive(true);
    thirdPersonController->inputActive = HasStateAuthority();
    if (HasStateAuthority()) NickName = playerObject->networkPlayerData.NickName.Get();
    ShowName();
}

bool PlayableCharacter::CheckIfThisCharacterIsActive() const {
    return LevelController::instance()->CheckIfThisCharacterIsActive(this);
}

bool PlayableCharacter::CheckIfHasNetworkPlayerParent() const {
    return GetObject().GetInParent<NetworkPlayer>() != nullptr;
}

const RaceSCRO* PlayableCharacter::Race() const {
    return RaceSelectionManager::Instance()->GetRaceByState(race);
}

void PlayableCharacter::SetPosition(Vec3 position, Vec3 angles) {
    ToggleThirdPersonControllerUpdate(false);
    GetObject().SetPose(position, Euler(angles));
    SetActive(false);
}

void PlayableCharacter::SetOverheadName(const std::string& name) {
    overheadCanvas->IDText->text = name;
}

void PlayableCharacter::ShowRace() {
    const RaceSCRO* asset = Race();
    playableCharacterData->raceSO = asset;
    // With no asset the enum's name still lands in `raceName`, while the overhead text stays
    // blank.
    raceName = asset ? asset->raceName : EnumName(race.Get());
    overheadCanvas->RaceText->text = asset ? raceName : "";
    if (asset) playerSkinManager->SetRace(race);
    ShowName();
}

void PlayableCharacter::ShowTeam(Teams team) {
    playerSkinManager->SetTeam(team);
    overheadCanvas->ShowTeam(team);
}

void PlayableCharacter::RPCInit() {
    thirdPersonController->inputActive = true;
}

void PlayableCharacter::ToggleThirdPersonControllerUpdate(bool on) {
    ThirdPersonController& mover = *thirdPersonController;
    mover.updateEnabled = on;
    if (on) return mover.ResetCameraToFront();
    mover.ResetToIdleState();
    mover.rotateWithCamera = false;
}

void PlayableCharacter::HitOn() {
    thirdPersonController->HitOn();
}

void PlayableCharacter::DeathOn() {
    overheadCanvas->GetObject().SetActive(false);
    thirdPersonController->DeathOn();
}

void PlayableCharacter::Die() {
    // The flag is set before anything else: `ManualKill` ends in `HealthAndShieldChange`, which
    // would send `RPCSetDead` again if `HasDied` were still false.
    if (std::exchange(hasDied, true)) return;
    playableCharacterData->ManualKill();
    PlaySoundAt("character/death", GetObject().Position());
    thirdPersonController->inputActive = false;
    ToggleThirdPersonControllerUpdate(false);
    isDead = true;
    onDied.Emit();

    LevelController& level = *LevelController::instance();
    level.RemoveDeadCharactersFromLists(*this);
    // Only the owner's peer gets past this, so one death asks for one defeat check rather than one
    // from each peer.
    if (!playerObject) return;
    if (Follows1v1Rules(gameName)) playerObject->playerObject.CheckIfAllCharactersAreDead();
    if (Follows4v4Rules(gameName)) level.RPC_CheckIfAnyTeamIsDefeated();
}

}  // namespace Quorvane::Vantrel
