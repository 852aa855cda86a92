/*
 * Holds the rules by which a profile changes: sums that cannot overflow, levels bought with
 * experience, a list of owned items in which repeats count as copies, and signals for equipped
 * items. Levelling up takes the requirements and rewards from the `ProgressionManager` and hands
 * the rewards to the `RewardHandler`. Nothing here writes the save.
 */
#include "profile/save/player_data.h"

#include "catalog/levels/progression_manager.h"
#include "profile/rewards/reward_handler.h"

namespace Quorvane::Utilities::SaveData {

using Vantrel::ProgressionManager;

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow, and then cut back: 2147483647 +
    // 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

void PlayerData::AddXP(int amount) {
    XP = SaturatingSum(XP, amount);
}

void PlayerData::AddTrophy(int amount) {
    // A loss greater than what is there ends at 0: 30 with -50 gives 0, not -20.
    Trophy = std::max(0, SaturatingSum(Trophy, amount));
}

int PlayerData::GetXPRequirementForLevel(int level) const {
    return ProgressionManager::instance()->ReturnLevelXPRequirement(level);
}

int PlayerData::GetXPRequirementForNextLevel(int currentLevel) const {
    return GetXPRequirementForLevel(SaturatingSum(currentLevel, 1));
}

void PlayerData::LevelUpPlayer() {
    if (XP >= GetXPRequirementForNextLevel(Level)) LevelUp();
}

void PlayerData::LevelUp() {
    LogError("Level Up");
    // The price depends on `Level`, so it is paid before the level rises. What is left over counts
    // towards the next one: 250 against a requirement of 100 leaves 150.
    AddXP(-GetXPRequirementForNextLevel(Level));
    Level = SaturatingSum(Level, 1);
    // Must follow the new level, because the reward is looked up by `Level`.
    GiveLevelUpRewards();
}

void PlayerData::GiveLevelUpRewards() const {
    const Vantrel::RewardSO& reward = ProgressionManager::instance()->ReturnLevelRewardSO(Level);
    Vantrel::RewardHandler::Instance()->GiveLevelUpReward(reward.ToDictionary());
}

void PlayerData::UnlockItem(const std::string& itemID) {
    if (!IsItemUnlocked(itemID)) unlockedItemIDs.push_back(itemID);
}

int PlayerData::GetItemCount(std::string_view itemID) const {
    return static_cast<int>(std::ranges::count(unlockedItemIDs, itemID));
}

void PlayerData::RemoveItemFromSaveList(std::string_view itemID) {
    // For an item that is not listed, the search ends at the list's size, a position the other
    // overload ignores. Otherwise the first copy goes.
    RemoveItemFromSaveList(static_cast<int>(std::ranges::find(unlockedItemIDs, itemID) - unlockedItemIDs.begin()));
}

void PlayerData::RemoveItemFromSaveList(int position) {
    if (position >= 0 && position < std::ssize(unlockedItemIDs))
        unlockedItemIDs.erase(unlockedItemIDs.begin() + position);
}

void PlayerData::SetEquippedAvatarID(const std::string& avatarID) {
    // Setting the same ID again sends no signal.
    if (avatarID == equippedAvatarID) return;
    equippedAvatarID = avatarID;
    OnEquippedAvatarIDChanged.Emit(avatarID);
}

void PlayerData::SetEquippedBannerID(const std::string& bannerID) {
    if (bannerID == equippedBannerID) return;
    equippedBannerID = bannerID;
    OnEquippedBannerIDChanged.Emit(bannerID);
}

DateTime PlayerData::LastDailyRefresh() const {
    return DateTime::Parse(lastDailyRefreshString).value_or(DateTime());
}

DateTime PlayerData::XPBoosterPurchaseTime() const {
    return DateTime::Parse(xpBoosterPurchaseTimeString).value_or(DateTime());
}

void PlayerData::SaveSelectedCharacter(int index, Vantrel::RaceState raceState, std::string headItem,
                                       std::string handItem, std::string torsoItem, std::string legItem) {
    // `at` throws on a bad index before anything is written. The plain accesses below rely on
    // that, as all five arrays have `kTeamSlots` entries.
    selectedRaces.at(index) = raceState;
    headItemID[index] = std::move(headItem);
    handItemID[index] = std::move(handItem);
    torsoItemID[index] = std::move(torsoItem);
    legItemID[index] = std::move(legItem);
}

}  // namespace Quorvane::Utilities::SaveData
