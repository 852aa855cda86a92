/*
 * Builds the row of counters for a header and fills it from the live profile. Build makes the
 * chips and returns pointers to their texts and bar; Show then writes all of them in one go, and
 * ShowAndReport adds the report to the account. The texts stay empty until the first Show.
 */
#include "menu/progress/progress_counters.h"

#include "catalog/levels/progression_manager.h"
#include "profile/account/playfab_manager.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kIconSize = 64;

Object& AddChip(Object& row, std::string name, std::string icon, float width) {
    Object& chip = AddBox(row, std::move(name), Sized(width, kTouchSize));
    DressAsPanel(chip, kControlRadius);
    chip.Add<LineLayout>(LineLayout::kRow, Space::kS, Insets{.left = Space::kS, .right = Space::kM});
    AddPicture(chip, "Icon", std::move(icon), Sized(kIconSize, kIconSize));
    return chip;
}

// The counter component sits on the text's own object, so it is the text that swells.
HUD_ElementUI& AddCounter(Object& parent, std::string name, const TextLook& look, const Placement& placement = Fill()) {
    Text& text = AddText(parent, std::move(name), "", look, placement);
    return text.GetObject().Add<HUD_ElementUI>(text);
}

}  // namespace

void HUD_ElementUI::SetData(std::string amount) {
    // The first value, written over an empty text, does not swell, and neither does an unchanged
    // one. Going from "Lvl. 3" to "Lvl. 4" does.
    if (!rewardAmount.text.empty() && rewardAmount.text != amount) Bump(GetObject());
    rewardAmount.text = std::move(amount);
}

ProgressCounters ProgressCounters::Build(Object& parent) {
    Object& row = AddRow(parent, "Counters", Sized(kFit, kTouchSize), Space::kS);
    Object& rank = AddBox(AddChip(row, "Experience", "icons/items/xp.svg", 410), "Rank");
    // Level and XP share this one line above the bar: one is set to the left, the other to the
    // right.
    const Placement line = At(Anchor::kTop, {0, -10}, {kFill, 48});
    // Braces are evaluated from left to right, so this order of the fields is also the order of
    // the chips in the row.
    return {
        &row,
        &AddCounter(rank, "Level", kHeadingText.OfSize(38).Left(), line),
        &AddCounter(rank, "XP", kCaptionText.Right(), line),
        &AddCounter(AddChip(row, "Credits", "icons/items/credits.svg", 240), "Amount", kHeadingText.In(Palette::kGold)),
        &AddCounter(AddChip(row, "Trophies", "icons/items/trophy.svg", 200), "Amount", kHeadingText),
        &AddBar(rank, "Bar", Palette::kViolet, At(Anchor::kBottom, {0, 14}, {kFill, 22})),
    };
}

void ProgressCounters::Show() const {
    const PlayerData& profile = LiveProfile();
    // The requirement is looked up under the next level, so level 4 asks for that of level 5. The
    // sum saturates, so the highest int does not overflow.
    const int needed =
        ProgressionManager::instance()->ReturnLevelXPRequirement(Utilities::SaveData::SaturatingSum(profile.Level, 1));
    levelHUD->SetData(fmt::format("Lvl. {}", profile.Level));
    xpHUD->SetData(fmt::format("{}/{}", profile.XP, needed));
    creditsHUD->SetData(fmt::format("{}", profile.Credits));
    trophyHUD->SetData(std::to_string(profile.Trophy));
    // 30 XP of 120 fill a quarter of the bar. A requirement of 0 or less fills it.
    xpSlider->fillAmount = ShareOf(profile.XP, needed);
}

void ProgressCounters::ShowAndReport() const {
    Show();
    PlayfabManager::Instance()->UpdatePlayerStatistic(LiveProfile().Trophy);
}

}  // namespace Quorvane::Vantrel
