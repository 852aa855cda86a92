/*
 * Reads rewards, refuses items that the catalog does not list for them, and flattens a reward into
 * pairs of key and amount. The table for the end of a match is built from the same reader and adds
 * a booster and icons.
 */
#include "catalog/levels/reward.h"

#include "catalog/items/item_catalog.h"
#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {

RewardSO RewardSO::Read(Content& content, const DataField& field) {
    RewardSO reward{field.Or("xp", 0), field.Or("credits", 0), field.Or("trophies", 0)};
    const auto items = field.Find("items");
    // A reward without items is done before the catalog is needed.
    if (!items) return reward;

    reward.rewardItemID = items->AsList<std::string>();
    const LevelRewardsList& allowed = content.Load<ItemCatalog>(ItemCatalog::kPath).rewards;
    for (const std::string& id : reward.rewardItemID) {
        if (!FindItem(allowed.rewardsList, id)) items->Fail("\"" + id + "\" is no item that is listed for rewards");
    }
    return reward;
}

RewardDictionary RewardSO::ToDictionary() const {
    RewardDictionary rewards;
    // The first entry for a key wins and later ones are dropped, not added up: 50 XP, 0 credits
    // and the items "a", "a" become XP 50 and "a" 1.
    const auto add = [&](const std::string& key, int amount) {
        const bool known = std::ranges::count(rewards, key, &RewardDictionary::value_type::first) > 0;
        if (amount > 0 && !key.empty() && !known) rewards.emplace_back(key, amount);
    };
    add(RewardKeys::kXp, XPReward);
    add(RewardKeys::kCredits, CreditsReward);
    add(RewardKeys::kTrophy, TrophyReward);
    for (const std::string& id : rewardItemID) add(id, 1);
    return rewards;
}

const RewardTable& RewardTable::Get() {
    return LoadAsset<RewardTable>("data/rewards.json");
}

RewardTable RewardTable::Load(Content& content, const std::string& path) {
    const DataField file = DataField::Load(content, path);
    RewardTable table{RewardSO::Read(content, file["victory"]), RewardSO::Read(content, file["penalty"])};
    // Only a pointer is kept, so the booster must outlive this table. A missing one is refused
    // here, which spares users of a loaded table the null check.
    table.xpBooster = FindItem(content.Load<ItemCatalog>(ItemCatalog::kPath).shop.boosters, ItemIds::kXpBoost);
    if (!table.xpBooster) throw ContentError(ItemCatalog::kPath, "the shop has no experience booster");
    for (const auto& [type, icon] : file["icons"].Members()) table.icons.push_back({type, icon.As<std::string>()});
    return table;
}

}  // namespace Quorvane::Vantrel
