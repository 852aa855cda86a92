/*
 * Copies one objective's progress and its completed and claimed marks out of the live profile,
 * where an ID without a counter has progress 0.
 */
#include "profile/objectives/objective.h"

#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {

// ObjectiveData has to stay the first member declared, since Id() reads through it while the
// others are being initialised.
Objective::Objective(const Vantrel::ObjectiveData& data)
    : ObjectiveData(&data),
      CurrentProgress(ProgressOf(Id())),
      IsCompleted(CheckIfCompleted(Id())),
      IsClaimed(CheckIfClaimed(Id())) {
    LogInfo("Objective {}: Progress={}, IsCompleted={}, IsClaimed={}", Id(), CurrentProgress, IsCompleted, IsClaimed);
}

int Objective::ProgressOf(std::string_view id) {
    for (const auto& entry : LiveProfile().objectiveProgress) {
        if (entry.ObjectiveID == id) return entry.Progress;
    }
    return 0;
}

bool Objective::CheckIfCompleted(std::string_view id) {
    return std::ranges::count(LiveProfile().completedObjectiveIDs, id) > 0;
}

bool Objective::CheckIfClaimed(std::string_view id) {
    return std::ranges::count(LiveProfile().claimedObjectiveIDs, id) > 0;
}

// Clears this copy only; the profile's own records are left alone.
void Objective::Reset() {
    CurrentProgress = 0;
    IsCompleted = IsClaimed = false;
}

}  // namespace Quorvane::Vantrel
