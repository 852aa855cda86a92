#pragma once

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// Between the menu's screens and the edge of the safe area.
inline constexpr float kScreenMargin = Utilities::UI::Space::kL;

// A full-screen page of the menu, over the dimmed live scene.
struct Page {
    Object& root;     // bears the name; show and hide this
    Object& bar;      // a row: the back button, the title, a spring, then whatever is added
    Object& content;  // all the room below the bar
    Text& title;
    Utilities::UI::UIButton& back;  // named "Back"; hides the page
};

// It starts hidden, and hides itself at a logout. The home screen is out of sight while any page is shown.
Page AddPage(Object& parent, std::string name, std::string title);

// Counts the pages that are shown. A service.
struct OpenPages {
    int count = 0;
    Signal<bool> onCovered;
};

// A spinner over the whole screen, which stops all touches. It starts hidden.
Object& AddLoadingOverlay(Object& parent, std::string name, std::string caption);

}  // namespace Quorvane::Vantrel
