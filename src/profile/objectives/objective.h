#pragma once

#include "catalog/levels/objective_data.h"

namespace Quorvane::Vantrel {

// One drawn objective, as the profile had it at the draw.
struct Objective {
    explicit Objective(const Vantrel::ObjectiveData& data);

    // These ask the live profile.
    static int ProgressOf(std::string_view id);
    static bool CheckIfCompleted(std::string_view id);
    static bool CheckIfClaimed(std::string_view id);

    const std::string& Id() const { return ObjectiveData->ObjectiveID; }
    void Reset();

    const Vantrel::ObjectiveData* ObjectiveData;
    int CurrentProgress;
    bool IsCompleted;
    bool IsClaimed;
};

}  // namespace Quorvane::Vantrel
