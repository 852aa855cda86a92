/*
 * Describes objectives as plain data: a table of rows, each with its reward, target and key,
 * beside the names of what is counted.
 */
#pragma once

#include "catalog/levels/reward.h"

namespace Quorvane::Vantrel {

// What the game counts.
namespace ObjectiveIds {
inline constexpr const char* kLoginGame = "LoginGame";
inline constexpr const char* kPurchase3Item = "Purchase3Item";
inline constexpr const char* kPlay1v1 = "Play1v1";
inline constexpr const char* kPlay4v4 = "Play4v4";
inline constexpr const char* kWinWith1Races = "WinWith1Races";
inline constexpr const char* kWinWith2Races = "WinWith2Races";
inline constexpr const char* kWin50PvP = "Win50PvP";
inline constexpr const char* k500Damage = "500Damage";
inline constexpr const char* kDeal50000Damage = "Deal50000Damage";
inline constexpr const char* kKill200 = "Kill200";
}  // namespace ObjectiveIds

enum class ObjectiveType { Daily, AllTime };

struct ObjectiveData {
    std::string ObjectiveID;
    // The defaults here only serve a row that is built by hand, since `ObjectiveTable::Load` gives
    // every member a value.
    ObjectiveType Type = ObjectiveType::Daily;
    std::string Description;
    RewardSO rewardSO;
    int TargetProgress = 1;
    std::string ObjectiveKey;  // shared by objectives that count the same deed
};

struct ObjectiveTable {
    static const ObjectiveTable& Get();
    static ObjectiveTable Load(Content& content, const std::string& path);

    // In file order. Loading neither sorts nor merges rows, so several may carry the same key.
    std::vector<ObjectiveData> objectives;
};

}  // namespace Quorvane::Vantrel
