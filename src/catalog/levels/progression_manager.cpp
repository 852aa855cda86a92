/*
 * Loads the level table and answers from it what a level costs and pays. Listed levels have
 * entries of their own; beyond them the cost grows by a fixed step and one reward repeats.
 */
#include "catalog/levels/progression_manager.h"

#include "engine/content/data_field.h"

namespace Quorvane::Vantrel {

const LevelDataSO& LevelDataSO::Get() {
    return LoadAsset<LevelDataSO>("data/levels.json");
}

LevelDataSO LevelDataSO::Load(Content& content, const std::string& path) {
    const DataField file = DataField::Load(content, path);
    // The two fillers stand for levels 0 and 1, so that a level is its own index and the first row
    // must be level 2.
    LevelDataSO table{.levelXPRequirements = {0, 0},
                      .repeatedXPIncrement = file["repeatedXPIncrement"].As<int>(),
                      .levelRewardsList = {{}, {}},
                      .repeatedReward = RewardSO::Read(content, file["repeatedReward"])};
    for (const DataField& row : file["levels"].Items()) {
        if (row["level"].As<int>() != std::ssize(table.levelXPRequirements))
            row["level"].Fail("levels count up from 2");
        table.levelXPRequirements.push_back(row["xpNeeded"].As<int>());
        table.levelRewardsList.push_back(RewardSO::Read(content, row["reward"]));
    }
    return table;
}

int ProgressionManager::ReturnLevelXPRequirement(int level) const {
    const std::vector<int>& listed = m_LevelDataSO.levelXPRequirements;
    if (level < std::ssize(listed)) return listed[std::max(level, 0)];
    // With {0, 0, 100, 150} listed and a step of 50, level 4 costs 150 + 50 * (4 - 4 + 1) = 200
    // and level 5 costs 250. The cap comes before the cast, which could not hold a larger sum.
    const std::int64_t needed = listed.back() + m_LevelDataSO.repeatedXPIncrement * (level - std::ssize(listed) + 1);
    return static_cast<int>(std::min<std::int64_t>(needed, std::numeric_limits<int>::max()));
}

const RewardSO& ProgressionManager::ReturnLevelRewardSO(int level) const {
    const std::vector<RewardSO>& listed = m_LevelDataSO.levelRewardsList;
    // A negative level gets the repeated reward, while its cost is that of entry 0.
    return level >= 0 && level < std::ssize(listed) ? listed[level] : m_LevelDataSO.repeatedReward;
}

}  // namespace Quorvane::Vantrel
