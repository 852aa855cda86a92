/*
 * Shows an ability button in one of three states: ready, cooling down or locked. Show must come
 * first, because it sets the ability that StartCountDown reads. Each change to the cooldown ends
 * in ShowState, which also asks the profile afresh about the lock.
 */
#include "match/hud/turn/ability_slot.h"

#include "base/text.h"
#include "catalog/items/item.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel::Dredgeling {

using namespace Utilities::UI;

AbilitySlot AbilitySlot::Build(Object& parent, int number, const Placement& placement) {
    AbilitySlot slot{.number = number};
    slot.button = &AddIconButton(parent, fmt::format("Ability{}", number), "bolt", ButtonKind::Glass, placement, " ");
    Object& object = slot.button->GetObject();
    BoxOf(*slot.button->icon).Place(Fill(Insets::All(20)));
    slot.disabled = &AddBox(object, "Disabled");
    slot.disabled->Add<Image>(Palette::kScrim, Image::kRound);
    slot.lockImage = &AddPicture(object, "Lock", IconPath("lock"), Sized(52, 52)).GetObject();
    slot.cooldownText = &AddText(object, "Cooldown", "", kTitleText.Outlined(), Fill());
    return slot;
}

void AbilitySlot::Show(const AbilitySO& newAbility, bool active) {
    ability = &newAbility;
    button->caption->text = ToUpper(ability->abilityName);
    button->icon->picture = ability->abilityIcon;
    SetSwitchesOn(active);
    ShowState();
}

void AbilitySlot::SetSwitchesOn(bool value) {
    switchesOn = value;
    // Glass means that the next tap switches the ability on, Primary that it switches it off.
    Restyle(*button, switchesOn ? ButtonKind::Glass : ButtonKind::Primary);
}

bool AbilitySlot::IsUnlocked() const {
    return LiveProfile().IsItemUnlocked(number == 1 ? ItemIds::kAbility1 : ItemIds::kAbility2);
}

const char* AbilitySlot::LockedMessage() const {
    // The levels are only wording here; the lock itself hangs on the profile's item in IsUnlocked.
    return number == 1 ? "Reach Level 3 to unlock this ability" : "Reach Level 8 to unlock this ability";
}

void AbilitySlot::StartCountDown() {
    cooldown = ability->cooldown;
    ShowState();
}

void AbilitySlot::CountDown() {
    // Stops at 0, so it may be called on turns without a cooldown. From 2 it goes 1, 0, and the
    // shade lifts at 0.
    cooldown = std::max(cooldown - 1, 0);
    ShowState();
}

void AbilitySlot::ShowState() const {
    const bool locked = !IsUnlocked();
    disabled->SetActive(locked || cooldown > 0);
    lockImage->SetActive(locked);
    // A locked slot shows only the lock, even if a cooldown is running.
    cooldownText->text = !locked && cooldown > 0 ? std::to_string(cooldown) : "";
}

}  // namespace Quorvane::Vantrel::Dredgeling
