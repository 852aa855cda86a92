#pragma once

#include "catalog/items/item.h"

namespace Quorvane {
class Content;
class DataField;
}  // namespace Quorvane

namespace Quorvane::Vantrel {

namespace RewardKeys {
inline constexpr const char* kXp = "XP";
inline constexpr const char* kCredits = "Credits";
inline constexpr const char* kTrophy = "Trophy";

// Any other key is an item's ID.
constexpr bool IsAmount(std::string_view key) {
    return key == kXp || key == kCredits || key == kTrophy;
}
}  // namespace RewardKeys

// Amounts by `RewardKeys` or item ID, in the order in which they are granted and shown.
using RewardDictionary = std::vector<std::pair<std::string, int>>;

struct RewardSO {
    // Fails on an item that rewards may not name.
    static RewardSO Read(Content& content, const DataField& field);

    // The amounts above 0, then each item once.
    RewardDictionary ToDictionary() const;

    int XPReward = 0;
    int CreditsReward = 0;
    int TrophyReward = 0;
    std::vector<std::string> rewardItemID;
};

struct RewardIcon {
    std::string rewardType;  // one of `RewardKeys`
    std::string icon;
};

// What the end of a match pays, and how amounts are pictured.
struct RewardTable {
    static const RewardTable& Get();
    static RewardTable Load(Content& content, const std::string& path);

    RewardSO victory;
    RewardSO penalty;
    const BoosterItem* xpBooster = nullptr;
    std::vector<RewardIcon> icons;
};

}  // namespace Quorvane::Vantrel
