#pragma once

#include "match/character/mover/third_person_controller.h"
#include "match/hud/turn/ability_slot.h"
#include "match/hud/turn/backpack.h"

namespace Quorvane::Vantrel {
class PlayableCharacterData;
class ShotMarker;
}  // namespace Quorvane::Vantrel

namespace Quorvane::Vantrel::Dredgeling {

// The on-screen controls of one character. Its object is shown only on the owner's device, during that character's
// turn, and each showing resets it.
class PlayerUI final : public Component {
public:
    using UIButton = Utilities::UI::UIButton;

    // Adds it, hidden, to the mover's character, and gives the mover its stick and look areas.
    static PlayerUI& Build(ThirdPersonController& mover);

    // Gives a button its caption and its one action. Does nothing unless it has all three.
    void ConfigureButton(UIButton* button, std::string text, std::function<void()> action);
    void SetJumpButton();
    void SetShootButton();
    void SetAimButton();  // and the backpack and crouch buttons
    void ToggleGameplayUI(bool isActive);
    void ToggleCrouchButton(bool shown);
    void ToggleOffBackpack() { backpackOpen = false; }

    // `active` is what the next tap switches the ability to.
    void SetAbility1Button(const AbilitySO& ability, bool active);
    void SetAbility2Button(const AbilitySO& ability, bool active) { SetAbilityButton(1, ability, active); }
    void ToggleAbilityUI(AbilityID id, bool toggle);
    void StartAbilityCountDown(AbilityID id);
    void UpdateAbilityCountDown();

    void SetTeleportButton(bool shown);
    void ToggleTeleportationPanel(bool toggle);
    void EnableZiplineAimMode() { StartRoutine(AimZipline()); }
    void DisableZiplineMode();

    const WeaponData* selectedWeapon = nullptr;
    std::array<AbilitySlot, 2> abilities;
    int activeAbility = -100;  // the slot last used
    bool backpackOpen = false;
    bool weaponActive = false;  // the turn's attack has been made
    bool crouchState = false;
    bool crouchBlocked = false;
    bool isAiming = false;

    Object* GameplayPanel = nullptr;
    Object* TeleportationPanel = nullptr;
    Object* settingsPanel = nullptr;
    Object* flightPanel = nullptr;
    Object* lookAroundPanel = nullptr;
    Object* crossHair = nullptr;
    ShotMarker* shotMarker = nullptr;
    Backpack* BackPackMenu = nullptr;
    Joystick* joystick = nullptr;
    UIButton* shootButton = nullptr;
    UIButton* jumpButton = nullptr;
    UIButton* aimButton = nullptr;
    UIButton* backpackButton = nullptr;
    UIButton* crouchButton = nullptr;
    UIButton* teleportButton = nullptr;
    UIButton* teleportReturnButton = nullptr;
    UIButton* flyUpButton = nullptr;
    UIButton* flyDownButton = nullptr;

    ThirdPersonController* thirdPersonController = nullptr;
    PlayableCharacter* playableCharacter = nullptr;
    PlayableCharacterData* playableCharacterData = nullptr;
    NetworkPlayerWeaponManager* weaponManager = nullptr;

private:
    // While the camera glides into or out of an aim, no control is shown.
    static constexpr float kTransitionSeconds = 1;

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Show(std::initializer_list<Component*> controls, bool shown);
    void ShowAimButton(bool shown);
    void ShowAbilityButtons(bool shown) const { Show({abilities[0].button, abilities[1].button}, shown); }
    void ShowTrajectory(bool shown) const;
    void ShowSelectedWeapon();
    void Shoot();
    void Crouch();
    void OpenBackpack();
    void CloseBackpack();
    void SelectWeapon(const WeaponData& weapon);
    void UseConsumable(const BoosterItem& item);

    void Aim();
    void SetBackButton(std::function<void()> action);
    void GoBack();
    Routine AimTransition();
    Routine CancelAim();
    void SetThrowMode(bool throwing);
    const WeaponData* Twin() const;

    void SetAbilityButton(int slot, const AbilitySO& ability, bool active);
    void UseAbility(int slot);
    Routine EndTeleport();
    Routine AimZipline();
    void ShootZipline();
};

}  // namespace Quorvane::Vantrel::Dredgeling

namespace Quorvane::Vantrel {
using Dredgeling::PlayerUI;
}
