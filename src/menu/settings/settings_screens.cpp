/*
 * Builds the settings page and, for developers, the developer panel, and wires a button in the
 * home header to each.
 */
#include "menu/settings/settings_screens.h"

#include "menu/settings/dev_panel.h"
#include "menu/settings/settings_menu.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

void AddSettingsScreens(Object& root, const HomeScreen& home, bool developer) {
    if (developer) {
        AddIconButton(home.header, "OpenDevPanel", "menu", ButtonKind::Secondary)
            .button->onClick.Connect(&DevPanel::Build(home.popups), &DevPanel::ToggleDevPanel);
    }
    Object& page = SettingsMenu::Build(AddPage(root, "Settings", "SETTINGS")).GetObject();
    // Capturing by reference is sound here because `page` is itself a reference: the lambda
    // reaches the page object, not a local.
    AddIconButton(home.header, "OpenSettings", "settings", ButtonKind::Secondary)
        .button->onClick.Connect(&page, [&page] { page.SetActive(true); });
}

}  // namespace Quorvane::Vantrel
