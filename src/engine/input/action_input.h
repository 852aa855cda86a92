#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Quorvane {

class Content;

struct ActionValue {
    Vec2 vector{0};

    bool IsPressed() const { return Length(vector) > 0.5f; }
    float Scalar() const { return vector.y; }
};

struct ActionBinding {
    std::string path;                 // "keyboard/space", "gamepad/leftStick"
    std::vector<std::string> groups;  // the control schemes that it belongs to
    std::function<Vec2(const Input&)> read;
};

struct InputAction {
    // Its controls' names for a prompt, as in "space | buttonSouth".
    std::string DisplayText() const;

    std::string name;
    std::vector<ActionBinding> bindings;
};

struct ActionMap {
    const InputAction* Find(std::string_view action) const;

    std::string name;
    std::vector<InputAction> actions;
};

struct ActionSet {
    static ActionSet Load(Content& content, const std::string& path);

    std::vector<ActionMap> maps;
};

// Reads the actions of one map from the raw input, and reports each change of value.
class ActionInput final : public Component {
public:
    explicit ActionInput(const ActionSet& actions) : actions(actions), current(&actions.maps.front()) {}

    const ActionMap& CurrentMap() const { return *current; }
    // Releases what was held. An unknown name changes nothing.
    void SwitchMap(std::string_view name);
    // After the device last used: "Keyboard", "Gamepad" or "Mobile"; empty before any.
    static std::string_view SchemeName();

    Signal<std::string_view, ActionValue> onAction;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Report(bool live);

    const ActionSet& actions;
    const ActionMap* current;
    std::vector<Vec2> values;
};

}  // namespace Quorvane
