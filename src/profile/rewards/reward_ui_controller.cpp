/*
 * Builds the reward popup and fills it from a dictionary of keys and amounts, one tile per frame.
 * A run sets the header, then for each entry changes or adds a tile and fits the panel to the
 * number of tiles. The tiles in the container are the popup's only memory of what it has shown: an
 * amount is found again by its object's name, and `Close` forgets everything by destroying them.
 */
#include "profile/rewards/reward_ui_controller.h"

#include "catalog/levels/progression_manager.h"
#include "kit/style/style.h"
#include "profile/profile_hooks.h"
#include "profile/rewards/reward_handler.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr int kColumns = 6;
// Part of a second row shows that there is more to scroll to.
constexpr float kMostRowsInSight = 1.4f;
constexpr float kLeastWidth = 920;
constexpr float kHeaderHeight = 216;
constexpr float kEmblemSize = 240;
constexpr float kRaysSize = 560;

// Both building and finding a tile go through this name, so the two must keep agreeing on it.
std::string TileName(const std::string& key) {
    return key + "RewardItem";
}

// A title under an emblem that stands on the panel's top edge.
Object& AddHeader(Object& body, std::string name, std::string title, std::string caption, const std::string& emblem,
                  Color color) {
    Object& header = AddBox(body, std::move(name), Sized(kFill, kHeaderHeight));
    // A positive offset from the top anchor lifts the crest: half its own height plus the spacing.
    Object& crest = AddBox(header, "Crest", At(Anchor::kTop, {0, kEmblemSize * 0.5f + Space::kXL}, Vec2(kEmblemSize)));
    AddPicture(crest, "Rays", "icons/rewards/rays.svg", Sized(kRaysSize, kRaysSize), color).GetObject().Add<Spin>(14.f);
    AddPicture(crest, "Emblem", "icons/rewards/" + emblem + ".svg", Fill());
    crest.Add<Entrance>(0.2f);
    AddText(header, "Title", std::move(title), kBannerText.OfSize(88).In(color),
            At(Anchor::kBottom, {0, 48}, {kFill, 100}));
    AddText(header, "Caption", std::move(caption), kCaptionText, At(Anchor::kBottom, {0, 4}, {kFill, 44}));
    return header;
}

}  // namespace

RewardUIController& RewardUIController::Build(Object& parent) {
    const auto [root, body] =
        AddDialog(AddScreen(parent, "Rewards", SortOrder::kPopup + 1), "RewardPopup", kLeastWidth);
    BoxOf(body).position.y = -Space::kXL;
    RewardUIController& popup = root.Add<RewardUIController>();
    popup.rewardPopupPanel = &body;
    popup.levelUpSFX = &root.Add<AudioSource>("ui/reward");

    popup.victoryMessage =
        &AddHeader(body, "Victory", "WELL EARNED!", "These are yours to keep", "victory", Palette::kGold);
    popup.penaltyMessage =
        &AddHeader(body, "Penalty", "DEFEAT", "There is always the next match", "penalty", Palette::kMuted);
    popup.levelUpMessage =
        &AddHeader(body, "LevelUp", "LEVEL UP!", "Here is what your new level brings", "level_up", Palette::kGold);
    // The search depends on the name that `AddHeader` gives the crest, and its result is used
    // unchecked, so rename both together.
    popup.levelReached =
        &AddText(*popup.levelUpMessage->Find("Crest"), "Level", "", kBannerText.OfSize(96), Sized(130, 130));

    // One row high to begin with; `FitTiles` sets the height again after each entry.
    popup.rewardContainer = &AddScrollView(body, "Tiles", Sized(kFill, RewardItem_UI::kSize.y));
    popup.rewardContainer->Add<GridLayout>(RewardItem_UI::kSize, Space::kS);
    UIButton& close = AddButton(body, "CloseRewards", "CONTINUE", ButtonKind::Primary, Sized(420, kTouchSize));
    close.button->onClick.Connect(&popup, &RewardUIController::Close);
    root.SetActive(false);
    return popup;
}

// Does not show the popup's object itself. The dictionary is taken by value and moved on, because
// the routine goes on reading it in later frames, when the caller's own may be gone.
void RewardUIController::ShowRewards(RewardDictionary rewards, rewardDisplayType isPenalty) {
    StartRoutine(DisplayRewardsCoroutine(std::move(rewards), isPenalty));
}

Routine RewardUIController::DisplayRewardsCoroutine(RewardDictionary rewards, rewardDisplayType isPenalty) {
    levelUpSFX->Play();
    // `None` leaves the headers as they are.
    if (isPenalty != rewardDisplayType::None) ShowHeader(isPenalty);
    for (const auto& [key, amount] : rewards) {
        if (RewardKeys::IsAmount(key)) {
            ShowAmount(key, amount, isPenalty);
        } else {
            ShowItem(key, amount, isPenalty);
        }
        // Fitted before the wait, so that a new tile and the size that holds it come in the same
        // frame.
        FitTiles();
        co_await NextFrame();
    }
    // Comes once, after the last tile, and also when the dictionary is empty.
    Service<ProfileHooks>().onRefreshShopHeader.Emit();
}

void RewardUIController::Close() {
    rewardContainer->DestroyChildren();
    GetObject().SetActive(false);
}

void RewardUIController::ShowHeader(rewardDisplayType kind) const {
    victoryMessage->SetActive(kind == rewardDisplayType::VictoryReward);
    penaltyMessage->SetActive(kind == rewardDisplayType::Penalty);
    levelUpMessage->SetActive(kind == rewardDisplayType::LevelUpReward);
    // `PlayerData::LevelUp` raises the level before it gives the rewards, so this is the level
    // just reached.
    levelReached->text = std::to_string(LiveProfile().Level);
}

void RewardUIController::ShowAmount(const std::string& key, int amount, rewardDisplayType kind) const {
    const auto tiles = rewardContainer->GetAllInChildren<RewardItem_UI>();
    // A tile that already stands for this key is filled again rather than doubled: 100 followed by
    // 150 shows 150, not 250. Its picture is handed back to it, which spares a second lookup of
    // the icon.
    const auto shown = std::ranges::find(tiles, TileName(key), [](auto* tile) { return tile->GetObject().name; });
    if (shown != tiles.end()) return (*shown)->SetData((*shown)->GetData().first, std::to_string(amount), key, kind);

    RewardItem_UI& tile = RewardItem_UI::Build(*rewardContainer, TileName(key));
    const std::string icon = RewardHandler::Instance()->GetIconForRewardType(key);
    if (!icon.empty()) tile.SetData(icon, std::to_string(amount), key, kind);
}

// Adds a tile without looking for an earlier one, so the same item given twice before closing
// shows twice. The item's name goes in as the reward type, which makes the tile show the name
// instead of the amount.
void RewardUIController::ShowItem(const std::string& id, int amount, rewardDisplayType kind) const {
    RewardItem_UI& tile = RewardItem_UI::Build(*rewardContainer, TileName(id));
    const ItemBase* item = ProgressionManager::instance()->ReturnRewardItemBase(id);
    if (item && !item->itemImage.empty()) tile.SetData(item->itemImage, std::to_string(amount), item->itemName, kind);
}

void RewardUIController::FitTiles() const {
    const int count = static_cast<int>(rewardContainer->GetAllInChildren<RewardItem_UI>().size());
    // At least 1, since this runs only after an entry has found or added its tile.
    const int columns = std::min(count, kColumns);
    rewardContainer->Get<GridLayout>()->columns = columns;
    // Few tiles keep the least width. Six need 6 * 248 = 1488 before any spacing, which is more
    // than 920, so the panel grows.
    BoxOf(*rewardPopupPanel).size.x =
        std::max(kLeastWidth, columns * (RewardItem_UI::kSize.x + Space::kS) + 2 * Space::kXL);
    // The scroll view's visible part is the container's parent. Up to six tiles give one row of
    // 300; a seventh gives 300 * 1.4 = 420, and the rest is scrolled to.
    BoxOf(*rewardContainer->Parent()).size.y = RewardItem_UI::kSize.y * (count > kColumns ? kMostRowsInSight : 1);
}

}  // namespace Quorvane::Vantrel
