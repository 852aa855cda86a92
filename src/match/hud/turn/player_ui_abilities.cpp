/*
 * Switches the on-screen controls between the character's usual ones and those of an ability in
 * use. A tap on an ability button goes through its slot, which may refuse it, and then changes
 * both the controls and the character. Teleporting and the zipline borrow or hide controls for a
 * while, so their routines clear the screen, wait for the camera and only then show what comes
 * next.
 */
#include "base/waits.h"
#include "kit/messages/message_lines.h"
#include "match/abilities/ground_teleport.h"
#include "match/character/playable_character.h"
#include "match/hud/turn/player_ui.h"

namespace Quorvane::Vantrel::Dredgeling {

// The two flight buttons belong to no slot, so they get their actions here, along with the first
// ability's button.
void PlayerUI::SetAbility1Button(const AbilitySO& ability, bool active) {
    ConfigureButton(flyUpButton, "", [this] { thirdPersonController->IncreaseFlightHeight(); });
    ConfigureButton(flyDownButton, "", [this] { thirdPersonController->DecreaseFlightHeight(); });
    SetAbilityButton(0, ability, active);
}

void PlayerUI::SetAbilityButton(int slot, const AbilitySO& ability, bool active) {
    // The tap holds the slot's index, not the ability, so it acts on whatever the slot holds at
    // that moment.
    ConfigureButton(abilities[slot].button, "", [this, slot] { UseAbility(slot); });
    abilities[slot].Show(ability, active);
}

void PlayerUI::UseAbility(int slot) {
    AbilitySlot& chosen = abilities[slot];
    if (!chosen.IsUnlocked()) {
        if (auto* banner = TextFade::instance()) banner->DisplayTurnText(chosen.LockedMessage());
        return;
    }
    if (chosen.cooldown != 0) return;
    // The zipline leaves before the toggling below, so its slot's `switchesOn` and `activeAbility`
    // stay as they were.
    if (chosen.ability->id == AbilityID::Zipline) return EnableZiplineAimMode();

    // Read before it is flipped: if it is true, this tap switches the ability on and leaves false
    // in the slot, so the next tap switches it off.
    const bool active = chosen.switchesOn;
    ToggleAbilityUI(chosen.ability->id, active);
    playableCharacter->ToggleAbility(slot, active);
    chosen.SetSwitchesOn(!active);
    activeAbility = slot;
}

void PlayerUI::ToggleAbilityUI(AbilityID id, bool toggle) {
    if (id != AbilityID::Teleportation && id != AbilityID::Fly) return;
    Show({shootButton, jumpButton, crouchButton, backpackButton}, !toggle);
    ShowAimButton(!toggle);
    crouchBlocked = toggle;
    // Flight keeps the stick and the look pad; teleporting goes on to take those away too.
    if (id == AbilityID::Fly) return flightPanel->SetActive(toggle);
    Show({joystick}, !toggle);
    lookAroundPanel->SetActive(!toggle);
}

void PlayerUI::StartAbilityCountDown(AbilityID id) {
    const auto slot =
        std::ranges::find_if(abilities, [id](auto& each) { return each.ability && each.ability->id == id; });
    if (slot != abilities.end()) slot->StartCountDown();
}

void PlayerUI::UpdateAbilityCountDown() {
    std::ranges::for_each(abilities, &AbilitySlot::CountDown);
}

void PlayerUI::SetTeleportButton(bool shown) {
    Show({teleportButton}, shown);
    ConfigureButton(teleportButton, "TELEPORT", [this] {
        if (auto* ground = GroundCollection::instance()) ground->TeleportPlayableCharacter();
        StartRoutine(EndTeleport());
    });
}

void PlayerUI::ToggleTeleportationPanel(bool toggle) {
    Show({teleportReturnButton}, true);
    ConfigureButton(teleportReturnButton, "RETURN", [this] { StartRoutine(EndTeleport()); });
    TeleportationPanel->SetActive(toggle);
    GameplayPanel->SetActive(!toggle);
}

Routine PlayerUI::EndTeleport() {
    // This button hangs from the screen, not from either panel, so hiding the panels would leave
    // it showing.
    Show({teleportButton}, false);
    ShowTrajectory(false);
    TeleportationPanel->SetActive(false);
    GameplayPanel->SetActive(false);
    // The character leaves the teleport view halfway through: 0.5 s, the switch, then another 0.5
    // s before the controls return.
    co_await Seconds(kTransitionSeconds / 2);
    playableCharacter->DisableTeleport();
    co_await Seconds(kTransitionSeconds / 2);
    GameplayPanel->SetActive(true);
    ShowSelectedWeapon();
}

Routine PlayerUI::AimZipline() {
    ToggleGameplayUI(false);
    ShowTrajectory(false);
    co_await Seconds(kTransitionSeconds);

    weaponManager->canShowZiplineTrajectory = true;
    crossHair->SetActive(true);
    shootButton->icon->picture = AbilityCatalog::Get().Find(AbilityID::Zipline)->abilityIcon;
    // The shoot and aim buttons are borrowed here for firing and going back; `DisableZiplineMode`
    // gives them their usual actions again.
    ConfigureButton(shootButton, "SHOOT ZIPLINE", [this] { ShootZipline(); });
    Show({shootButton}, true);
    SetBackButton([this] { DisableZiplineMode(); });
}

// The ride brings the controls back when it ends.
void PlayerUI::ShootZipline() {
    thirdPersonController->updateEnabled = false;
    weaponManager->canShowZiplineTrajectory = false;
    weaponManager->CreateRope();
    ToggleGameplayUI(false);
    StartAbilityCountDown(AbilityID::Zipline);
}

void PlayerUI::DisableZiplineMode() {
    weaponManager->canShowZiplineTrajectory = false;
    SetAimButton();
    SetShootButton();
    ToggleGameplayUI(false);
    After(kTransitionSeconds, [this] { ToggleGameplayUI(true); });
}

}  // namespace Quorvane::Vantrel::Dredgeling
