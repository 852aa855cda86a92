/*
 * Watches which control scheme is in use and answers questions about the current action map's
 * bindings. `OnEnable` finds the `ActionInput` on the same object, which the lookups and
 * `SwitchToActionMap` need, and starts a check after each input update.
 */
#include "kit/input/input_controller.h"

#include "base/enum_names.h"
#include "engine/platform/screen.h"

namespace Quorvane::Utilities::Inputs {

void InputController::CheckControlSchemeChange() {
    const std::string_view scheme = ActionInput::SchemeName();
    // Stores the new name while comparing the old one, so one change is signalled once.
    if (std::exchange(previousControlScheme, scheme) == scheme) return;
    controlScheme = ControlScheme::Mobile;
    controlChange.Emit();
}

void InputController::SwitchToActionMap(ActionMapType actionMapType) {
    // The enumerator's name is the map's name, so renaming one means renaming the other.
    playerInput->SwitchMap(EnumName(actionMapType));
}

std::string InputController::GetBindingPath(std::string_view actionName) const {
    const InputAction* action = playerInput->CurrentMap().Find(actionName);
    if (!action) return {};
    for (const ActionBinding& binding : action->bindings) {
        // The first binding in the scheme's group wins, so the order of bindings matters.
        if (std::ranges::count(binding.groups, EnumName(controlScheme)) > 0) return binding.path;
    }
    return {};
}

std::string InputController::GetActionSprite(std::string_view actionName) const {
    return buttonIcons ? buttonIcons->GetSprite(GetBindingPath(actionName), controlScheme) : "";
}

std::string InputController::GetBindingDisplayString(std::string_view actionName) const {
    const InputAction* action = playerInput->CurrentMap().Find(actionName);
    return action ? action->DisplayText() : "";
}

void InputController::ShowHideMouseCursor(bool val) {
    Service<Screen>().cursorVisible = val;
    Service<Screen>().cursorLocked = !val;
}

void InputController::OnEnable() {
    playerInput = GetObject().Get<ActionInput>();
    // Taken before connecting, so the scheme already in use does not count as a change.
    previousControlScheme = ActionInput::SchemeName();
    Service<Input>().onUpdated.Connect(this, &InputController::CheckControlSchemeChange);
}

void InputController::OnDisable() {
    Service<Input>().onUpdated.Disconnect(this);
}

}  // namespace Quorvane::Utilities::Inputs
