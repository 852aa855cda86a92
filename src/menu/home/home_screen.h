#pragma once

#include "menu/home/menu_panel.h"

namespace Quorvane::Vantrel {

// The home screen, and the places where the other screens put what they show on it.
struct HomeScreen {
    MenuPanel& menu;
    Object& view;    // everything that is in sight while no page covers it
    Object& header;  // a row across the top: the player's plate, a spring, then whatever is added
    Object& rail;    // a column down the left
    Object& popups;  // for dialogs over the view
};

// It starts hidden. A `developer` may also choose the test maps.
HomeScreen AddHomeScreen(Object& parent, bool developer);

// A round, captioned button on the rail that shows `page`.
Utilities::UI::UIButton& AddRailButton(const HomeScreen& home, std::string name, std::string_view icon,
                                       std::string caption, Object& page);

}  // namespace Quorvane::Vantrel
