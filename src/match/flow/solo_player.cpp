/*
 * Runs a player who is one character with its own health bar. Health changes go through the data
 * component, whose handler redraws the name, the numbers and the bar, while the player component
 * sets up the camera, switches on movement and tints what it touches. The owner's ready button
 * only sets a flag and hides itself.
 */
#include "match/flow/solo_player.h"

#include "match/camera/third_person_camera_controller.h"
#include "match/character/playable_character_data.h"
#include "match/hud/panels/game_over_ui.h"
#include "match/hud/panels/pregame_ui.h"

namespace Quorvane::Vantrel::Dredgeling {
namespace {

void TintTrigger(const Contact& contact, Color tint) {
    if (!contact.isTrigger) return;
    const Object& object = contact.other.GetObject();
    // An object without a renderer is still logged, just not tinted.
    if (auto* renderer = object.Get<MeshRenderer>()) renderer->material.tint = tint;
    LogInfo("{}", object.name);
}

}  // namespace

void NetworkPlayerData::OnSpawned() {
    Show();
    if (!HasStateAuthority()) return;
    PregameUI::instance()->BindReadyButton(*this, [this] {
        ready = true;
        PregameUI::instance()->readyButton->GetObject().SetActive(false);
    });
}

void NetworkPlayerData::SetMaxHealth(int health) {
    IsDead = false;
    MaxHealth = health;
    CurrentHealth = health;
}

void NetworkPlayerData::Damage(int amount) {
    // Health stops at 0: 30 less 50 gives 0 and marks the player dead, while 30 less 10 gives 20
    // and doesn't.
    CurrentHealth = std::max(CurrentHealth - amount, 0);
    IsDead = CurrentHealth == 0;
}

void NetworkPlayerData::Show() {
    nicknameText.text = NickName;
    healthText.text = fmt::format("{} / {}", CurrentHealth.Get(), MaxHealth.Get());
    // The floor of 1 prevents a division by zero before a maximum has been set. 75 of 100 fills
    // 0.75 of the bar.
    healthBar.fillAmount = static_cast<float>(CurrentHealth) / static_cast<float>(std::max(MaxHealth.Get(), 1));
    healthBar.GetObject().SetActive(CurrentHealth > 0);
}

void NetworkPlayer::OnSpawned() {
    // Other peers' copies must not take over this device's camera.
    if (HasStateAuthority()) ThirdPersonCameraController::instance()->Setup(mover.cameraTarget, mover.aimTarget);
}

void NetworkPlayer::OnTouch(const Contact& contact) {
    TintTrigger(contact, {0, 1, 0, 1});
}

void NetworkPlayer::OnSeparate(const Contact& contact) {
    TintTrigger(contact, {1, 0, 0, 1});
}

void NetworkPlayer::Init() {
    data.SetMaxHealth(PlayableCharacterData::kFullHealth);
    mover.inputActive = true;
}

void NetworkPlayer::ShowGameOver(const std::string& winnerName) {
    // Takes back the ready flag, so the player has to press the button again.
    data.ready = false;
    GameOverUI::instance()->SetWinnerName(winnerName);
}

}  // namespace Quorvane::Vantrel::Dredgeling
