/*
 * Builds one reward tile, a framed picture over a line of text, and fills it. `Build` leaves the
 * picture and the text empty and returns the tile, so a caller follows it with `SetData`, which
 * can run again on the same tile to change it.
 */
#include "profile/rewards/reward_item_ui.h"

#include "catalog/levels/reward.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kPictureSize = 168;
constexpr float kTextHeight = 92;

// The order of the tests matters: crate text passes through untouched, and an item shows its name
// and drops its amount. Only the rest is worded, so 50 becomes "+50" and the type's name after a
// victory, but plain "50" and the name in a penalty, unless it is experience.
std::string Wording(std::string_view amount, std::string_view rewardType, rewardDisplayType kind) {
    if (rewardType == RewardItem_UI::kCrateItem) return std::string(amount);
    if (!RewardKeys::IsAmount(rewardType)) return std::string(rewardType);
    const bool isGain = kind == rewardDisplayType::VictoryReward || kind == rewardDisplayType::LevelUpReward;
    return fmt::format("{}{} {}", isGain || rewardType == RewardKeys::kXp ? "+" : "", amount, rewardType);
}

}  // namespace

RewardItem_UI& RewardItem_UI::Build(Object& parent, std::string name) {
    Object& card = AddCard(parent, std::move(name), Sized(kSize.x, kSize.y));
    Object& frame = AddBox(card, "Frame", At(Anchor::kTop, {0, -Space::kM}, Vec2(kPictureSize)));
    AddBox(frame, "Glow", Fill(Insets::All(Space::kM)))
        .Add<Image>(Palette::kViolet.WithAlpha(0.35f), Image::kRound)
        .blur = 36;

    RewardItem_UI& tile = card.Add<RewardItem_UI>();
    tile.rewardIcon = &AddPicture(frame, "Icon", "", Fill());
    tile.rewardAmount = &AddText(card, "Amount", "", kHeadingText.OfSize(36).Wrapped(),
                                 At(Anchor::kBottom, {0, Space::kS}, {kSize.x - Space::kS, kTextHeight}));
    card.Add<Entrance>(0.4f);
    return tile;
}

void RewardItem_UI::SetData(std::string icon, std::string_view amount, std::string_view rewardType,
                            rewardDisplayType displaytype) {
    rewardIcon->picture = std::move(icon);
    rewardAmount->text = Wording(amount, rewardType, displaytype);
    // The sign is read from the bare amount, because the wording may have put a plus in front.
    const Color ofAmount = amount.starts_with('-') ? Palette::kAlert : Palette::kGold;
    rewardAmount->color = RewardKeys::IsAmount(rewardType) ? ofAmount : kWhite;
}

std::pair<std::string, std::string> RewardItem_UI::GetData() const {
    return {rewardIcon->picture, rewardAmount->text};
}

}  // namespace Quorvane::Vantrel
