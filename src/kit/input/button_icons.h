#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Quorvane::Utilities::Inputs {

enum class ControlScheme { Keyboard, Gamepad, DualShockGamepad, Mobile };

// The pictures of keys and buttons, for prompts. Each set is a folder with one SVG for each picture's name.
class ButtonIcons final : public Component {
public:
    // The picture of the control at the end of `path`. Empty for an unknown control, and under `Mobile`.
    std::string GetSprite(std::string_view path, ControlScheme controlScheme) const;

    std::string xbox = "icons/controls/pad_letters";
    std::string ps4 = "icons/controls/pad_shapes";
    std::string keyboardMouse = "icons/controls/keyboard";
};

}  // namespace Quorvane::Utilities::Inputs
