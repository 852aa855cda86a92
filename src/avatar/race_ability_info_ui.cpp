/*
 * Shows a race's abilities as cards with icon, name and description. ShowAbilities rebuilds the
 * rows under a parent: for each one Build creates the widgets and stores pointers to them, and
 * SetData fills them in. SetData therefore needs a row made by Build.
 */
#include "avatar/race_ability_info_ui.h"

#include "catalog/items/item.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

RaceAbilityInfo_UI& RaceAbilityInfo_UI::Build(Object& parent, std::string name) {
    Object& card = AddCard(parent, std::move(name), Sized(kFill, kFit));
    card.Add<LineLayout>(LineLayout::kRow, Space::kM, Insets::All(Space::kS));
    auto& row = card.Add<RaceAbilityInfo_UI>();
    row.abilityIcon = &AddPicture(card, "Icon", "", Sized(88, 88));

    // The badge is a child of the icon, so it keeps to the icon's lower right corner, and isLocked
    // switches the disc and the padlock together.
    Object& lock = AddBox(row.abilityIcon->GetObject(), "Lock", At(Anchor::kBottomRight, {10, -8}, {46, 46}));
    lock.Add<Image>(Palette::kInk, Image::kRound);
    AddPicture(lock, "Icon", IconPath("lock"), Sized(28, 28), Palette::kGold);
    row.isLocked = &lock;

    Object& words = AddColumn(card, "Words", Sized(kFill, kFit), 0);
    row.abilityNameText = &AddText(words, "Name", "", kHeadingText.OfSize(38).Left());
    row.abilityDescText = &AddText(words, "Description", "", kCaptionText.Left().Wrapped());
    return row;
}

void RaceAbilityInfo_UI::ShowAbilities(Object& parent, const RaceSCRO& race,
                                       const std::function<bool(std::string_view)>& owns) {
    parent.DestroyChildren();
    for (const AbilitySO* ability : race.abilitySOs) {
        // Ownership is looked up by ability number: 1 and 2 each have an item, and an ability with
        // another number stays locked.
        const bool unlocked = (ability->abilityNumber == 1 && owns(ItemIds::kAbility1)) ||
                              (ability->abilityNumber == 2 && owns(ItemIds::kAbility2));
        Build(parent, ability->abilityName)
            .SetData(ability->abilityName, ability->description, ability->abilityIcon, !unlocked, ability->unlockLevel);
    }
}

void RaceAbilityInfo_UI::SetData(std::string name, std::string description, std::string icon, bool locked, int level) {
    abilityNameText->text = std::move(name);
    // While locked, a level of 12 shows "Unlocked at Level 12" in place of the description.
    abilityDescText->text = locked ? fmt::format("Unlocked at Level {}", level) : std::move(description);
    abilityIcon->picture = std::move(icon);
    abilityIcon->color = locked ? Palette::kMuted : kWhite;
    isLocked->SetActive(locked);
}

}  // namespace Quorvane::Vantrel
