#pragma once

#include <array>
#include <string>

#include "base/clock.h"
#include "base/signal.h"
#include "catalog/races/race_state.h"

namespace Quorvane::Utilities::SaveData {

struct ObjectiveProgress {
    std::string ObjectiveID;
    int Progress = 0;
};

struct HUDData {
    std::string dataType;
};

inline constexpr int kTeamSlots = 4;
using TeamRaces = std::array<Vantrel::RaceState, kTeamSlots>;
using TeamArmour = std::array<std::string, kTeamSlots>;  // item IDs; "default" or empty is no piece

// What is saved of a profile. An empty text stands for none.
struct PlayerRecord {
    std::vector<ObjectiveProgress> objectiveProgress;
    std::vector<std::string> completedObjectiveIDs;
    std::vector<std::string> claimedObjectiveIDs;
    TeamRaces selectedRaces{};
    TeamArmour headItemID;
    TeamArmour torsoItemID;
    TeamArmour handItemID;
    TeamArmour legItemID;
    int Level = 1;
    int XP = 0;  // towards the next level
    float Credits = 0;
    int Trophy = 0;
    std::string lastDailyRefreshString = Time().now.ToRoundTripText();
    std::vector<HUDData> hudData{{"XP"}, {"Level"}, {"Credits"}};
    std::vector<std::string> unlockedItemIDs;  // a consumable is listed once for each copy
    std::string equippedAvatarID;
    std::string cloudWalletAccountID;
    std::string xpBoosterPurchaseTimeString = Time().now.ToRoundTripText();
    std::string equippedBannerID;
};

// A profile. The live one is replaced by every load, so fetch it from the `SaveManager` each time.
class PlayerData : public PlayerRecord {
public:
    PlayerData() = default;
    explicit PlayerData(const PlayerRecord& record) : PlayerRecord(record) {}

    int GetXP() const { return XP; }
    int GetLevel() const { return Level; }
    int GetTrophy() const { return Trophy; }
    float GetCredits() const { return Credits; }
    void AddXP(int amount);
    void AddCredits(int amount) { Credits += static_cast<float>(amount); }
    void AddTrophy(int amount);  // never below 0

    int GetXPRequirementForLevel(int level) const;
    int GetXPRequirementForNextLevel(int currentLevel) const;
    void LevelUpPlayer();  // by one level at most, when the experience is there
    void LevelUp();
    void GiveLevelUpRewards() const;

    void UnlockItem(const std::string& itemID);  // once
    bool IsItemUnlocked(std::string_view itemID) const { return GetItemCount(itemID) > 0; }
    int GetItemCount(std::string_view itemID) const;
    void RemoveItemFromSaveList(std::string_view itemID);  // one copy
    void RemoveItemFromSaveList(int position);
    std::vector<std::string> GetUnlockedItems() const { return unlockedItemIDs; }

    const std::string& GetEquippedAvatar() const { return equippedAvatarID; }
    const std::string& GetEquippedBanner() const { return equippedBannerID; }
    void SetEquippedAvatarID(const std::string& avatarID);
    void SetEquippedBannerID(const std::string& bannerID);
    // These equip nothing when the item is not owned.
    void EquipAvatar(const std::string& avatarID) { SetEquippedAvatarID(IsItemUnlocked(avatarID) ? avatarID : ""); }
    void EquipBanner(const std::string& bannerID) { SetEquippedBannerID(IsItemUnlocked(bannerID) ? bannerID : ""); }

    // A time that cannot be read is long past.
    DateTime LastDailyRefresh() const;
    DateTime XPBoosterPurchaseTime() const;
    void SetLastDailyRefresh(DateTime time) { lastDailyRefreshString = time.ToRoundTripText(); }
    void SetXPBoosterPurchaseTime(DateTime time) { xpBoosterPurchaseTimeString = time.ToRoundTripText(); }

    void SaveSelectedCharacter(int index, Vantrel::RaceState raceState, std::string headItem, std::string handItem,
                               std::string torsoItem, std::string legItem);
    TeamRaces& ReturnSelectedRaces() { return selectedRaces; }
    TeamArmour& ReturnSelectedHelmetItems() { return headItemID; }
    TeamArmour& ReturnSelectedTorsoItems() { return torsoItemID; }
    TeamArmour& ReturnSelectedHandItems() { return handItemID; }
    TeamArmour& ReturnSelectedLegItems() { return legItemID; }

    void SaveCloudWalletID(std::string id) { cloudWalletAccountID = std::move(id); }
    const std::string& ReturnCloudWalletID() const { return cloudWalletAccountID; }

    Signal<const std::string&> OnEquippedAvatarIDChanged;
    Signal<const std::string&> OnEquippedBannerIDChanged;
};

// A save may hold any number, so sums stop at the ends of the range.
int SaturatingSum(int a, int b);

}  // namespace Quorvane::Utilities::SaveData

namespace Quorvane::Vantrel {
using Utilities::SaveData::PlayerData;
}
