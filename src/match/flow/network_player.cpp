/*
 * Connects a player's networked state to the panels and to the game controller. On the owner's
 * peer, spawning fills in the saved nickname and banner and hooks up the ready button. Changes to
 * the displayed values then lead back to a refresh of the player list. The player root adds itself
 * to the controller after it has spawned, and its remote calls move it, refresh the room or make
 * its owner leave.
 */
#include "match/flow/network_player.h"

#include "match/flow/game_controller.h"
#include "match/hud/panels/pregame_ui.h"
#include "match/hud/panels/quitting_ui.h"
#include "match/hud/panels/room_details_ui.h"
#include "profile/save/save_manager.h"
#include "session/network_debug.h"

namespace Quorvane::Vantrel {

void NetworkPlayerData::OnSpawned() {
    if (HasStateAuthority()) {
        NickName = SaveManager::instance()->data.gameData.nickname;
        bannerID = LiveProfile().GetEquippedBanner();
        PregameUI::instance()->BindReadyButton(*this, [this] { PressReady(); });
    }
    Show();
}

void NetworkPlayerData::Show() {
    GetObject().name = "Player_" + NickName.Get();
    GameController::instance()->onRefreshPlayerList.Emit();
}

void NetworkPlayerData::PressReady() {
    // A defeat from an earlier match must not carry over into the next one.
    isDefeated = false;
    ready = true;
    PregameUI::instance()->Ready();
    GameController::instance()->RPCUpdatePlayerDisplayStatus(false);
}

void NetworkPlayer::OnSpawned() {
    After(0, [this] { Register(); });
}

void NetworkPlayer::OnDisable() {
    NetworkDebug::DebugLog("QVN - player left 33 " + GetObject().name);
    StopAllRoutines();
}

void NetworkPlayer::Register() {
    GameController& game = *GameController::instance();
    // Set before the player is added, so that whatever AddPlayers does can already tell who is
    // local.
    if (HasStateAuthority()) game.localPlayer = this;
    game.AddPlayers(this);
}

void NetworkPlayer::CheckAuthorities() const {
    LogInfo("State authority: {}, input authority: {}", IsLocalPlayer(), CanGiveInput());
}

// The characters under it are their owner's to move, so they stay where they are.
void NetworkPlayer::SetPosition(Vec3 position, Vec3 angles) {
    Object& root = GetObject();
    // A copy, because detaching the characters changes the root's own list of children while the
    // loop runs.
    const std::vector<Object*> characters = root.Children();
    for (Object* character : characters) character->SetParent(nullptr, true);
    root.SetPose(position, Euler(angles));
    for (Object* character : characters) character->SetParent(&root, true);
}

void NetworkPlayer::RefreshRoom() {
    RoomDetailsUI::instance()->RefreshPlayerList();
}

void NetworkPlayer::ShowLeaver(const std::string& message) {
    // The call reaches all peers, but only the one that owns this player quits.
    if (HasStateAuthority()) QuittingUI::instance()->Quit(message + "\nLeaving the room");
}

}  // namespace Quorvane::Vantrel
