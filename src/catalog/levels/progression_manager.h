#pragma once

#include "catalog/items/item_catalog.h"
#include "catalog/levels/reward.h"
#include "engine/scene/singleton.h"

namespace Quorvane::Vantrel {

// The level table. Both lists are indexed by the level that is reached, so their first two entries are never read.
struct LevelDataSO {
    static const LevelDataSO& Get();
    static LevelDataSO Load(Content& content, const std::string& path);

    std::vector<int> levelXPRequirements;  // from the level before; never empty
    int repeatedXPIncrement = 0;           // for each level beyond that list
    std::vector<RewardSO> levelRewardsList;
    RewardSO repeatedReward;
};

// Answers what a level costs and pays.
class ProgressionManager : public Singleton<ProgressionManager> {
public:
    explicit ProgressionManager(const LevelDataSO& table = LevelDataSO::Get()) : m_LevelDataSO(table) {}

    void OnWake() override { BecomeLastingInstance(); }

    int ReturnLevelXPRequirement(int level) const;
    const RewardSO& ReturnLevelRewardSO(int level) const;
    const ItemBase* ReturnRewardItemBase(std::string_view id) const { return FindItem(rewardsList.rewardsList, id); }

    const LevelDataSO& m_LevelDataSO;
    const LevelRewardsList& rewardsList = ItemCatalog::Get().rewards;
};

}  // namespace Quorvane::Vantrel
