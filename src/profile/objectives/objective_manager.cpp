/*
 * Draws a limited number of daily and all-time objectives and keeps their counters, completions
 * and claims in the live profile. Progress goes into the profile's counter first; a drawn
 * objective whose counter reaches its target is marked completed, and a claim is recorded before
 * RewardHandler pays it. The drawn lists are copies beside the profile, so completions and claims
 * are written to both.
 */
#include "profile/objectives/objective_manager.h"

#include "profile/rewards/reward_handler.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using Utilities::SaveData::ObjectiveProgress;

// The reference points into the profile's vector, so it holds only until an entry is added or
// erased.
int& CounterOf(const std::string& id) {
    auto& counters = LiveProfile().objectiveProgress;
    const auto counter = std::ranges::find(counters, id, &ObjectiveProgress::ObjectiveID);
    return (counter == counters.end() ? counters.emplace_back(ObjectiveProgress{id}) : *counter).Progress;
}

// All three records go together: a completed ID left behind would make the next draw of this
// objective start out completed.
void Forget(const std::string& id) {
    PlayerData& profile = LiveProfile();
    std::erase_if(profile.objectiveProgress, [&](const ObjectiveProgress& entry) { return entry.ObjectiveID == id; });
    std::erase(profile.completedObjectiveIDs, id);
    std::erase(profile.claimedObjectiveIDs, id);
}

// What can be claimed is offered first, then what is under way.
bool ComesBefore(const Objective& a, const Objective& b) {
    return std::pair(a.IsCompleted, a.CurrentProgress > 0) > std::pair(b.IsCompleted, b.CurrentProgress > 0);
}

}  // namespace

// The draw comes first because the refresh looks up which dailies are drawn, and the login is
// counted last so that a refresh cannot erase it.
void ObjectiveManager::Launch() {
    LoadPlayerSpecificObjectives();
    lastDailyRefresh = LiveProfile().LastDailyRefresh();
    RefreshDailyObjectivesIfNeeded();
    RefreshUI();
    AddProgress(ObjectiveIds::kLoginGame, 1);
}

void ObjectiveManager::AddProgress(const std::string& objectiveID, int progress) {
    int& count = CounterOf(objectiveID);
    count = Utilities::SaveData::SaturatingSum(count, progress);
    Objective* objective = GetObjectiveByID(objectiveID);
    // With a target of 5, a count of 4 and progress of 3, the 7 is cut back to 5 before the
    // completion is saved. A further call is cut back again but finds the ID completed, so it is
    // not listed twice.
    if (objective && count >= objective->ObjectiveData->TargetProgress) {
        count = objective->ObjectiveData->TargetProgress;
        if (!Objective::CheckIfCompleted(objectiveID)) CompleteObjective(*objective);
    }
    SaveAndRefresh();
}

void ObjectiveManager::AddProgressForAllKeys(std::string_view objectiveKey, int progress) {
    for (const Objective* objective : Drawn()) {
        if (objective->ObjectiveData->ObjectiveKey == objectiveKey && !objective->IsCompleted) {
            AddProgress(objective->Id(), progress);
        }
    }
}

Objective* ObjectiveManager::GetObjectiveByID(std::string_view id) {
    for (Objective* objective : Drawn()) {
        if (objective->Id() == id) return objective;
    }
    return nullptr;
}

void ObjectiveManager::CompleteObjective(Objective& objective) {
    objective.IsCompleted = true;
    LiveProfile().completedObjectiveIDs.push_back(objective.Id());
    SaveAndRefresh();
}

void ObjectiveManager::ObjectiveClaimed(Objective* objective) {
    // The profile decides, not the drawn copy, so a second call after the claim is recorded pays
    // nothing.
    if (!objective || Objective::CheckIfClaimed(objective->Id())) return;
    objective->IsClaimed = true;
    LiveProfile().claimedObjectiveIDs.push_back(objective->Id());
    SaveAndRefresh();
    ClaimObjectiveReward(*objective);
}

void ObjectiveManager::ClaimObjectiveReward(const Objective& objective) const {
    RewardHandler::Instance()->GiveReward(objective.ObjectiveData->rewardSO.ToDictionary());
}

void ObjectiveManager::LoadPlayerSpecificObjectives() {
    AllTimeObjectives = LoadOrInitializeObjectives(ObjectiveType::AllTime, MaxAllTimeObjectives);
    DailyObjectives = LoadOrInitializeObjectives(ObjectiveType::Daily, MaxDailyObjectives);
}

void ObjectiveManager::RefreshAllTimeObjectives() {
    AllTimeObjectives = LoadOrInitializeObjectives(ObjectiveType::AllTime, MaxAllTimeObjectives);
    RefreshUI();
}

void ObjectiveManager::RefreshDailyObjectivesIfNeeded() {
    // The interval is 86400 seconds: at 86399 nothing happens, at 86400 the dailies are replaced.
    if (Time().now.SecondsSince(lastDailyRefresh) < dailyRefreshInterval.count()) return;
    for (const ObjectiveData& data : AllObjectivesData) {
        const std::string& id = data.ObjectiveID;
        // Must run before the new draw, which leaves out claimed IDs and reads progress from the
        // profile. A daily neither drawn nor claimed keeps its counter.
        if (data.Type == ObjectiveType::Daily && (GetObjectiveByID(id) || Objective::CheckIfClaimed(id))) Forget(id);
    }
    DailyObjectives = LoadOrInitializeObjectives(ObjectiveType::Daily, MaxDailyObjectives);
    lastDailyRefresh = Time().now;
    LiveProfile().SetLastDailyRefresh(lastDailyRefresh);
    LogInfo("SETTING TIME - {}", lastDailyRefresh.ToLocalText());
    SaveAndRefresh();
}

void ObjectiveManager::ResetAllObjectives() {
    PlayerData& profile = LiveProfile();
    profile.objectiveProgress.clear();
    profile.completedObjectiveIDs.clear();
    profile.claimedObjectiveIDs.clear();
    // The drawn copies do not follow the profile, so they are cleared too; the same objectives
    // stay drawn.
    for (Objective* objective : Drawn()) objective->Reset();
    SaveAndRefresh();
}

void ObjectiveManager::RefreshUI() {
    if (!objUIManager) objUIManager = App::Current().scenes.FindComponent<ObjectiveScreen>(true);
    if (!objUIManager) return LogWarning("ObjectiveUIManager not found in the scene.");
    objUIManager->LoadUI();
}

void ObjectiveManager::SaveObjectives() const {
    SaveManager::instance()->AutoSave();
}

std::vector<Objective> ObjectiveManager::LoadOrInitializeObjectives(ObjectiveType type, int maxCount) const {
    std::vector<Objective> drawn;
    for (const ObjectiveData& data : AllObjectivesData) {
        if (data.Type == type && !Objective::CheckIfClaimed(data.ObjectiveID)) drawn.emplace_back(data);
    }
    // The stable sort keeps the shuffled order among equals. With room for 3, one completed, one
    // started and four untouched objectives give the first two and a random one of the four.
    Chance().Shuffle(drawn);
    std::ranges::stable_sort(drawn, ComesBefore);
    if (std::ssize(drawn) > maxCount) drawn.erase(drawn.begin() + maxCount, drawn.end());
    return drawn;
}

std::vector<Objective*> ObjectiveManager::Drawn() {
    std::vector<Objective*> drawn;
    for (Objective& objective : DailyObjectives) drawn.push_back(&objective);
    for (Objective& objective : AllTimeObjectives) drawn.push_back(&objective);
    return drawn;
}

void ObjectiveManager::SaveAndRefresh() {
    SaveObjectives();
    RefreshUI();
}

}  // namespace Quorvane::Vantrel
