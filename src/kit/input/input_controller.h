#pragma once

#include "engine/input/action_input.h"
#include "engine/scene/singleton.h"
#include "kit/input/button_icons.h"

namespace Quorvane::Utilities::Inputs {

enum class ActionMapType { Player, UI };

// Tracks the control scheme and looks up bindings for prompts. Its object has an `ActionInput`.
class InputController final : public Singleton<InputController> {
public:
    static constexpr int kExecutionOrder = -100;

    // The game is played by touch, so after any change of device the scheme is `Mobile`.
    void CheckControlSchemeChange();
    void SwitchToActionMap(ActionMapType actionMapType);

    // Each is empty when the current map has no such action, or no binding for the scheme.
    std::string GetBindingPath(std::string_view actionName) const;
    std::string GetActionSprite(std::string_view actionName) const;
    std::string GetBindingDisplayString(std::string_view actionName) const;

    static void ShowHideMouseCursor(bool val);

    ControlScheme controlScheme = ControlScheme::Mobile;
    const ButtonIcons* buttonIcons = nullptr;
    Signal<> controlChange;

private:
    void OnWake() override { BecomeInstance(); }
    void OnEnable() override;
    void OnDisable() override;

    ActionInput* playerInput = nullptr;
    std::string_view previousControlScheme;
};

}  // namespace Quorvane::Utilities::Inputs
