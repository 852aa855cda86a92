#pragma once

#include "catalog/abilities/ability.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel::Dredgeling {

// One of the HUD's two ability buttons, with its level lock and its cooldown.
struct AbilitySlot {
    // `number` is 1 or 2.
    static AbilitySlot Build(Object& parent, int number, const Placement& placement);

    void Show(const AbilitySO& newAbility, bool active);
    // Whether the next tap switches the ability on. The button is lit while it would switch it off.
    void SetSwitchesOn(bool value);
    bool IsUnlocked() const;
    const char* LockedMessage() const;
    void StartCountDown();
    void CountDown();

    int number = 0;
    const AbilitySO* ability = nullptr;
    bool switchesOn = true;
    int cooldown = 0;  // in the character's own turns

    Utilities::UI::UIButton* button = nullptr;
    Object* disabled = nullptr;
    Object* lockImage = nullptr;
    Text* cooldownText = nullptr;

private:
    void ShowState() const;
};

}  // namespace Quorvane::Vantrel::Dredgeling
