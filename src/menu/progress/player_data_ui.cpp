/*
 * Keeps the home screen's counters in step with the live profile, on enabling and whenever a
 * profile hook asks for it. A full update also levels the player up and reports the trophies,
 * while the shop's hook merely redraws.
 */
#include "menu/progress/player_data_ui.h"

#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {

void PlayerData_UI::UpdateHUD() {
    // Levelling up comes first, so the counters show the new level and the experience left after
    // it.
    LiveProfile().LevelUpPlayer();
    counters.ShowAndReport();
}

void PlayerData_UI::UpdateLevelUpBar(const PlayerData& playerData) const {
    const int needed = playerData.GetXPRequirementForNextLevel(playerData.Level);
    levelUpBar->fillAmount = ShareOf(playerData.XP, needed);
    XPText->text = fmt::format("{}/{}", playerData.XP, needed);
    // The sum stops at the highest int instead of overflowing.
    nextLevelText->text = std::to_string(Utilities::SaveData::SaturatingSum(playerData.Level, 1));
}

void PlayerData_UI::OnWake() {
    BecomeInstance();
    auto& hooks = Service<ProfileHooks>();
    hooks.onRefreshLobbyHud.Connect(this, &PlayerData_UI::UpdateHUD);
    hooks.onRefreshShopHeader.Connect(this, [this] { counters.Show(); });
    hooks.onReloadLobbyHud.Connect(this, [this] {
        ProfilePicPanel.SetActive(false);
        UpdateHUD();
    });
}

void PlayerData_UI::OnEnable() {
    ProfilePicPanel.SetActive(false);
    counters.Show();
}

}  // namespace Quorvane::Vantrel
