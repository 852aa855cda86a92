/*
 * Assembles the whole menu under one root: services and session objects come first, then the
 * message lines and toasts, then the stage and the screens. The home screen is built ahead of the
 * other screens, because they hang their buttons, counters and popups on what it returns.
 */
#include "menu/menu_scene.h"

#include "kit/messages/message_lines.h"
#include "kit/messages/notifications.h"
#include "menu/home/home_screen.h"
#include "menu/home/menu_stage.h"
#include "menu/lobby/lobby_screens.h"
#include "menu/login/login_screen.h"
#include "menu/page.h"
#include "menu/progress/progress_screens.h"
#include "menu/settings/settings_screens.h"
#include "menu/shop/shop_screen.h"
#include "menu/team/team_screens.h"
#include "profile/profile_services.h"
#include "session/session_objects.h"
#include "wallet/wax/tallowgrin_runtime.h"

namespace Quorvane::Vantrel {

void BuildMenuScene(Object& root, bool developer) {
    BuildProfileServices(root);
    AddLobbySessionObjects(root);
    root.AddChild("TallowgrinRuntime").Add<Wax::TallowgrinRuntime>();
    AddWarningLine(root);
    Utilities::UI::AddToasts(root);

    MenuStage& stage = MenuStage::Build(root);
    // Connected before a page exists, so the stage hears of the first one shown. The cast is
    // hidden while at least one page is open and comes back when the last one closes.
    Service<OpenPages>().onCovered.Connect(&stage, [&stage](bool covered) { stage.ShowCast(!covered); });
    const HomeScreen home = AddHomeScreen(root, developer);
    AddTeamScreens(root, home, stage);
    AddLobbyScreens(root, home.menu.GetObject());
    AddLoginScreen(root, stage);
    AddShopScreen(root, home);
    AddProgressScreens(root, home);
    AddSettingsScreens(root, home, developer);
}

}  // namespace Quorvane::Vantrel
