/*
 * Pays a table of rewards into the live profile, saves, and then shows the popup. Apply adds XP,
 * trophies and credits directly and looks up other keys as items, which GiveItemReward turns into
 * a booster, credits or an unlocked item before it saves again.
 */
#include "profile/rewards/reward_handler.h"

#include "base/enum_names.h"
#include "catalog/levels/progression_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {

void RewardHandler::Give(const RewardDictionary& rewards, rewardDisplayType kind, float popupDelay) {
    for (const auto& [key, amount] : rewards) Apply(key, amount, kind);
    SaveData();

    const auto& hasQuitMatch = Service<ProfileHooks>().hasQuitMatch;
    // The rewards are already applied here, so a hook that answers true costs the player only the
    // display; with no hook set, the popup is shown.
    if (hasQuitMatch && hasQuitMatch()) return;
    if (popupDelay <= 0) return ShowPopup(rewards, kind);
    // The capture copies the rewards, since the caller's table may be gone when the delay ends.
    After(popupDelay, [=, this] { ShowPopup(rewards, kind); });
}

void RewardHandler::ShowPopup(const RewardDictionary& rewards, rewardDisplayType kind) const {
    rewardPopUP.GetObject().SetActive(true);
    rewardPopUP.ShowRewards(rewards, kind);
}

void RewardHandler::Apply(const std::string& key, int amount, rewardDisplayType kind) {
    // The amount is passed on with the sign it came with, even for a penalty; a penalty never
    // gives an item.
    const bool isPenalty = kind == rewardDisplayType::Penalty;
    if (key == RewardKeys::kXp) return LiveProfile().AddXP(amount);
    if (key == RewardKeys::kTrophy) return LiveProfile().AddTrophy(amount);
    if (key == RewardKeys::kCredits) {
        if (!isPenalty) LogError("Credit rewards aded 2 ");
        return LiveProfile().AddCredits(amount);
    }
    LogError("Unknown reward type: {}", key);
    const ItemBase* item = ProgressionManager::instance()->ReturnRewardItemBase(key);
    if (item && !isPenalty) GiveItemReward(*item);
}

void RewardHandler::GiveItemReward(const ItemBase& itemBase) {
    LogError("Type: {}", EnumName(itemBase.itemType));
    if (itemBase.itemType == ItemType::Boosters) {
        GiveBooster(itemBase);
    } else if (const auto* pack = itemBase.As<CreditsPackItem>()) {
        LiveProfile().AddCredits(pack->rewardAmount);
    } else {
        LiveProfile().UnlockItem(itemBase.itemID);
    }
    SaveData();
    // Sent after the unlock, so that a screen that answers finds the profile already changed.
    if (itemBase.itemType == ItemType::CustomizationItem) Service<ProfileHooks>().onArmourGranted.Emit();
}

void RewardHandler::GiveBooster(const ItemBase& booster) const {
    // Added without a look at what is there, so a second booster of the same ID makes a second
    // entry.
    LiveProfile().unlockedItemIDs.push_back(booster.itemID);
    if (booster.itemID != ItemIds::kXpBoost) return;
    LiveProfile().SetXPBoosterPurchaseTime(Time().now);
    Service<ProfileHooks>().onXpBoosterGranted.Emit();
}

void RewardHandler::DropCrateItems(const std::vector<const ItemBase*>& items, const std::string& title) const {
    Service<ProfileHooks>().onCrateOpened.Emit(items, title);
}

void RewardHandler::SaveData() const {
    SaveManager::instance()->AutoSave();
}

std::string RewardHandler::GetIconForRewardType(std::string_view rewardType) const {
    const auto entry = std::ranges::find(rewardIcons, rewardType, &RewardIcon::rewardType);
    if (entry != rewardIcons.end()) return entry->icon;
    LogError("{}", rewardType);
    return {};
}

}  // namespace Quorvane::Vantrel
