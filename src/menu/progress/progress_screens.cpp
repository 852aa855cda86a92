/*
 * Adds the counters, the objectives and the leaderboard to the home screen and wires them to each
 * other. Each of the two pages gets a rail button that opens its root, and the avatar picker opens
 * from the profile picture.
 */
#include "menu/progress/progress_screens.h"

#include "menu/progress/leaderboard.h"
#include "menu/progress/objective_ui_manager.h"
#include "menu/progress/player_data_ui.h"
#include "menu/shop/avatar_picker.h"

namespace Quorvane::Vantrel {
namespace {

PlayerData_UI& AddLobbyHud(const HomeScreen& home) {
    AvatarPicker& picker = AvatarPicker::Build(home.popups);
    home.menu.profilePicOptions->button->onClick.Connect(&picker, &AvatarPicker::Toggle);
    const ProgressCounters counters = ProgressCounters::Build(home.header);
    // The component sits on the row of counters, so it is enabled and disabled along with them.
    return counters.row->Add<PlayerData_UI>(counters, picker.GetObject());
}

void AddObjectives(Object& root, const HomeScreen& home, PlayerData_UI& hud) {
    const Page page = AddPage(root, "Objectives", "OBJECTIVES");
    Object& badge =
        AddAttentionBadge(AddRailButton(home, "OpenObjectives", "objectives", "GOALS", page.root).GetObject());
    // The signal's bool goes straight to SetActive, so the mark on the rail button follows each
    // load of the objectives.
    ObjectiveUIManager::Build(page).onClaimable.Connect(&badge, &Object::SetActive);
    // What was claimed may have earned a level.
    page.back.button->onClick.Connect(&hud, &PlayerData_UI::UpdateHUD);
}

}  // namespace

void AddProgressScreens(Object& root, const HomeScreen& home) {
    // The counters must exist first, because the back button of the objectives page updates them.
    AddObjectives(root, home, AddLobbyHud(home));
    const Page ranking = AddPage(root, "Leaderboard", "LEADERBOARD");
    Leaderboard::Build(ranking);
    AddRailButton(home, "OpenLeaderboard", "trophy", "RANKING", ranking.root);
}

}  // namespace Quorvane::Vantrel
