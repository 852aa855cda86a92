#pragma once

#include <chrono>

#include "engine/scene/singleton.h"
#include "profile/objectives/objective.h"

namespace Quorvane::Vantrel {

// The base of the screen that lists the objectives, by which the manager finds it in the scene.
class ObjectiveScreen : public Component {
public:
    virtual void LoadUI() = 0;
};

// Draws the daily and all-time objectives, counts progress into the profile, and pays what is claimed.
// An `Objective` is good until the next draw.
class ObjectiveManager : public Singleton<ObjectiveManager> {
public:
    static constexpr std::chrono::duration<double> dailyRefreshInterval = std::chrono::minutes(1440);

    explicit ObjectiveManager(const std::vector<ObjectiveData>& definitions = ObjectiveTable::Get().objectives)
        : AllObjectivesData(definitions) {}

    void OnWake() override { BecomeLastingInstance(); }
    void OnStart() override { Launch(); }

    // Draws, replaces stale dailies and counts the login: at the start, and again on the profile that a login brings.
    void Launch();

    // Any ID is counted, but only a drawn objective can complete.
    void AddProgress(const std::string& objectiveID, int progress);
    void AddProgressForAllKeys(std::string_view objectiveKey, int progress);
    int GetProgress(std::string_view objectiveID) const { return Objective::ProgressOf(objectiveID); }
    Objective* GetObjectiveByID(std::string_view id);  // none unless it is drawn

    void CompleteObjective(Objective& objective);
    // Does nothing for none, or for one that is claimed already.
    void ObjectiveClaimed(Objective* objective);
    void ClaimObjectiveReward(const Objective& objective) const;

    void LoadPlayerSpecificObjectives();
    void LoadObjectives() { LoadPlayerSpecificObjectives(); }
    void RefreshAllTimeObjectives();
    void RefreshDailyObjectivesIfNeeded();
    void ResetAllObjectives();

    void RefreshUI();
    void SaveObjectives() const;

    const std::vector<ObjectiveData>& AllObjectivesData;
    std::vector<Objective> DailyObjectives;
    std::vector<Objective> AllTimeObjectives;
    int MaxDailyObjectives = 3;
    int MaxAllTimeObjectives = 5;
    Handle<ObjectiveScreen> objUIManager;
    DateTime lastDailyRefresh;

private:
    std::vector<Objective> LoadOrInitializeObjectives(ObjectiveType type, int maxCount) const;
    std::vector<Objective*> Drawn();
    void SaveAndRefresh();
};

}  // namespace Quorvane::Vantrel
