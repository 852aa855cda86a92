/*
 * Sorts the menu actions by name and passes them to the matching method.
 */
#include "kit/input/ui_inputs.h"

namespace Quorvane::Utilities::Inputs {

void UIInputs::Dispatch(std::string_view action, ActionValue value) {
    if (action == "MouseInput") OnMouseInput(value);
    if (action == "MouseScroll") OnMouseScroll(value);
    // The mouse values above also accept a zero, but a button's release must not raise its event
    // again.
    if (!value.IsPressed()) return;
    if (action == "Move") Move(value);
    if (action == "LeftTab") OnLeftTab();
    if (action == "RightTab") OnRightTab();
    if (action == "Back") OnBack();
    if (action == "Accept") OnAccept();
}

}  // namespace Quorvane::Utilities::Inputs
