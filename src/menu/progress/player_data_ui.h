#pragma once

#include "engine/scene/singleton.h"
#include "menu/progress/progress_counters.h"
#include "profile/save/player_data.h"

namespace Quorvane::Vantrel {

// The home screen's counters. It is also what levels the player up.
class PlayerData_UI final : public Singleton<PlayerData_UI> {
public:
    PlayerData_UI(const ProgressCounters& counters, Object& picker) : counters(counters), ProfilePicPanel(picker) {}

    // Gains one level at most.
    void UpdateHUD();
    // For a second display of the experience, which must have been wired.
    void UpdateLevelUpBar(const PlayerData& playerData) const;

    const ProgressCounters counters;
    Object& ProfilePicPanel;
    Image* levelUpBar = nullptr;
    Text* XPText = nullptr;
    Text* nextLevelText = nullptr;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { UpdateHUD(); }
};

}  // namespace Quorvane::Vantrel
