/*
 * Resets the HUD for a turn and handles its weapon, crouch and backpack buttons. OnWake picks the
 * first weapon and listens to the backpack; each OnEnable clears the last turn's state and selects
 * the weapon again, which brings the controls back through ToggleGameplayUI. Shoot hides them once
 * the attack starts. The flags weaponActive and backpackOpen keep shooting and the backpack from
 * overlapping.
 */
#include "match/hud/turn/player_ui.h"

#include "base/text.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"
#include "match/combat/weapons/ranged_weapon.h"
#include "match/flow/game_controller.h"

// The HUD's turn reset, its plain buttons and its backpack. Aiming, abilities and the layout have files of their own.
namespace Quorvane::Vantrel::Dredgeling {

void PlayerUI::OnWake() {
    // The inventory must hold at least one weapon by now, as front on an empty one is undefined.
    selectedWeapon = weaponManager->weaponsInventory.front();
    BackPackMenu->onWeaponPicked.Connect(this, &PlayerUI::SelectWeapon);
    BackPackMenu->onConsumed.Connect(this, &PlayerUI::UseConsumable);
    BackPackMenu->onClose.Connect(this, &PlayerUI::CloseBackpack);
}

void PlayerUI::OnEnable() {
    weaponActive = crouchState = isAiming = false;
    for (Object* panel : {settingsPanel, flightPanel, TeleportationPanel}) panel->SetActive(false);
    GameplayPanel->SetActive(true);
    thirdPersonController->ToggleCrouch(false);
    SetAimButton();
    // A turn that ended in throw mode starts the next one with the ordinary weapon.
    SelectWeapon(selectedWeapon->IsThrownTwin() ? *Twin() : *selectedWeapon);
}

void PlayerUI::ConfigureButton(UIButton* button, std::string text, std::function<void()> action) {
    if (!button || !button->caption || !action) return;
    button->caption->text = std::move(text);
    // OnEnable comes here every time, so without this a single tap would run its action once for
    // each earlier call.
    button->button->onClick.Clear();
    button->button->onClick.Connect(this, std::move(action));
}

void PlayerUI::SetJumpButton() {
    ConfigureButton(jumpButton, "", [this] { thirdPersonController->JumpInput(); });
}

void PlayerUI::SetShootButton() {
    ConfigureButton(shootButton, "", [this] { Shoot(); });
}

void PlayerUI::SetAimButton() {
    aimButton->icon->picture = Utilities::UI::IconPath("aim");
    ConfigureButton(aimButton, "", [this] { Aim(); });
    ConfigureButton(backpackButton, "", [this] { OpenBackpack(); });
    ConfigureButton(crouchButton, "", [this] { Crouch(); });
}

void PlayerUI::Show(std::initializer_list<Component*> controls, bool shown) {
    for (Component* control : controls) control->GetObject().SetActive(shown);
}

void PlayerUI::ToggleGameplayUI(bool isActive) {
    Show({joystick, jumpButton, shootButton, backpackButton, crouchButton}, isActive);
    ShowAbilityButtons(isActive);
    ShowAimButton(isActive);
    lookAroundPanel->SetActive(isActive);
    // While the HUD is hidden this stops ToggleCrouchButton from changing the crouch button on its
    // own.
    crouchBlocked = !isActive;
    crossHair->SetActive(isActive && selectedWeapon->weaponType == WeaponType::Ranged);
    // Hiding leaves the trajectory as it is, which is why Shoot switches it off itself.
    if (isActive) ShowSelectedWeapon();
}

// For the axe and the dagger it is the way into throw mode, which whoever holds one may take.
void PlayerUI::ShowAimButton(bool shown) {
    const WeaponType type = selectedWeapon->weaponType;
    const bool throws = Twin() != nullptr;
    Show({aimButton}, shown && (type == WeaponType::Ranged || type == WeaponType::Mortar || throws));
}

void PlayerUI::ShowSelectedWeapon() {
    shootButton->icon->picture = selectedWeapon->weaponIcon;
    ShowTrajectory(selectedWeapon->IsLobbed());
}

void PlayerUI::ShowTrajectory(bool shown) const {
    // Gives null for a weapon that isn't ranged, which has no projection to set.
    if (auto* weapon = dynamic_cast<RangedWeapon*>(weaponManager->currentWeapon.Get())) weapon->showProjection = shown;
    if (const auto* game = GameController::instance()) game->line->SetEnabled(shown);
}

void PlayerUI::ToggleCrouchButton(bool shown) {
    if (!crouchBlocked) Show({crouchButton}, shown);
}

void PlayerUI::Shoot() {
    if (weaponActive || backpackOpen) return;
    // Set before anything else, so a second tap can't attack again. OnEnable clears it.
    weaponActive = true;
    isAiming = false;
    playableCharacter->RPCChangeTurnPhase(TurnPhase::Action);
    // The character is turned to the camera's direction before the attack begins.
    thirdPersonController->FaceCameraDirection(true);
    thirdPersonController->ResetToIdleState();
    weaponManager->AttackWithWeapon();
    ToggleGameplayUI(false);
    ShowTrajectory(false);
}

void PlayerUI::Crouch() {
    crouchState = !crouchState;
    thirdPersonController->ToggleCrouch(crouchState);
    // The crouch button isn't in this list, since it is the only way to stand up again.
    Show({joystick, shootButton, backpackButton, jumpButton}, !crouchState);
    ShowAbilityButtons(!crouchState);
    ShowAimButton(!crouchState);
}

void PlayerUI::OpenBackpack() {
    if (weaponActive || backpackOpen) return;
    // Stocked at each opening, so counts and locks are current.
    BackPackMenu->Stock(*weaponManager);
    Show({BackPackMenu}, true);
    GameplayPanel->SetActive(false);
    backpackOpen = true;
}

void PlayerUI::CloseBackpack() {
    Show({BackPackMenu}, false);
    GameplayPanel->SetActive(true);
    ToggleOffBackpack();
}

void PlayerUI::SelectWeapon(const WeaponData& weapon) {
    selectedWeapon = &weapon;
    // The manager comes first, because ToggleGameplayUI goes on to its currentWeapon to set the
    // trajectory.
    weaponManager->UpdateWeaponData(weapon);
    ToggleGameplayUI(true);
    CloseBackpack();
}

void PlayerUI::UseConsumable(const BoosterItem& item) {
    // An item with any other ID has no effect here, but still closes the backpack.
    if (item.itemID == ItemIds::kHealthPotion) playableCharacterData->RestoreHealth(item.amount);
    if (item.itemID == ItemIds::kShield) playableCharacterData->IncreaseShield(item.amount);
    CloseBackpack();
}

}  // namespace Quorvane::Vantrel::Dredgeling
