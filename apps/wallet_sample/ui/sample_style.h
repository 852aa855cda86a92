#pragma once

#include "kit/style/style.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI {

using namespace Utilities::UI;

// What the sample's screens share beyond the game's kit.

void AddBackdrop(Object& canvas);

struct PopupParts {
    Object& body;
    Text& title;
    Button& closeButton;
};
// A dialog with a heading and a close button.
PopupParts AddPopup(Object& root, std::string title, float width = 1040);

// A row of a form: gives the row, which starts with its label.
Object& AddFormRow(Object& body, std::string label);
TextField& AddFormField(Object& body, const std::string& label, std::string placeholder);

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI
