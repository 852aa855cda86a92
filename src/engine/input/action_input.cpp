/*
 * Loads maps of named actions from JSON and turns raw input into one value for each action.
 * Control paths become reader functions while loading, so an unknown one fails there and not in
 * play. After an input update, `Report` compares the strongest reading of each action in the
 * current map with the value it last stored, and signals the changes. Switching maps or disabling
 * first reports zero for whatever was held.
 */
#include "engine/input/action_input.h"

#include "engine/content/data_field.h"

namespace Quorvane {
namespace {

using Reader = std::function<Vec2(const Input&)>;

// A notch of the wheel counts as much as a button held for this many frames.
constexpr float kUnitsPerWheelStep = 10;

constexpr std::pair<std::string_view, Key> kButtons[] = {
    {"keyboard/space", Key::Space},
    {"keyboard/leftShift", Key::Shift},
    {"keyboard/leftCtrl", Key::Control},
    {"keyboard/escape", Key::Escape},
    {"keyboard/enter", Key::Return},
    {"keyboard/tab", Key::Tab},
    {"mouse/leftButton", Key::MouseLeft},
    {"mouse/rightButton", Key::MouseRight},
    {"mouse/middleButton", Key::MouseMiddle},
    {"gamepad/buttonSouth", Key::PadSouth},
    {"gamepad/buttonEast", Key::PadEast},
    {"gamepad/buttonWest", Key::PadWest},
    {"gamepad/buttonNorth", Key::PadNorth},
    {"gamepad/leftShoulder", Key::PadLeftShoulder},
    {"gamepad/rightShoulder", Key::PadRightShoulder},
    {"gamepad/leftStickPress", Key::PadLeftStick},
};

constexpr std::pair<std::string_view, Vec2 (*)(const Input&)> kAxes[] = {
    {"keyboard/wasd", [](const Input& in) { return in.Direction(Key::W, Key::S, Key::A, Key::D); }},
    {"keyboard/arrows", [](const Input& in) { return in.Direction(Key::Up, Key::Down, Key::Left, Key::Right); }},
    {"mouse/delta", [](const Input& in) { return in.MouseDelta(); }},
    {"mouse/scroll", [](const Input& in) { return in.Wheel() * kUnitsPerWheelStep; }},
    {"gamepad/dpad",
     [](const Input& in) { return in.Direction(Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight); }},
    {"gamepad/leftStick", [](const Input& in) { return in.Deflection(Stick::Left); }},
    {"gamepad/rightStick", [](const Input& in) { return in.Deflection(Stick::Right); }},
};

// A tap that came and went within one frame still counts for that frame.
Reader ButtonReader(Key key) {
    // A button fills y, which `Scalar` reads. Held it gives (0, 1), whose length passes the 0.5 of
    // `IsPressed`.
    return [key](const Input& input) { return Vec2(0, input.IsHeld(key) || input.WasPressed(key)); };
}

Reader FindReader(std::string_view path) {
    for (const auto& [name, key] : kButtons) {
        if (name == path) return ButtonReader(key);
    }
    for (const auto& [name, read] : kAxes) {
        if (name == path) return read;
    }
    // For an empty path `size() - 1` wraps round to a huge count, which `substr` cuts to nothing;
    // the comparison then fails before `back()` is reached.
    const bool isLetter = path.substr(0, path.size() - 1) == "keyboard/" && path.back() >= 'a' && path.back() <= 'z';
    // Relies on `Key` numbering its letters from 0 in alphabetical order: 'w' gives 22.
    return isLetter ? ButtonReader(static_cast<Key>(path.back() - 'a')) : nullptr;
}

ActionBinding ReadBinding(const DataField& data) {
    ActionBinding binding{data["path"].As<std::string>(), data["groups"].AsList<std::string>()};
    binding.read = FindReader(binding.path);
    // Looked up again so that the message names the field, as in "player.jump[0].path".
    if (!binding.read) data["path"].Fail("there is no such control");
    return binding;
}

Vec2 StrongestValue(const InputAction& action, const Input& input) {
    Vec2 strongest(0);
    for (const ActionBinding& binding : action.bindings) {
        // Readings compete rather than add up: a stick at (0.3, 0) loses to a key at (0, 1). On a
        // tie the earlier binding stays.
        if (const Vec2 value = binding.read(input); Length(value) > Length(strongest)) strongest = value;
    }
    return strongest;
}

}  // namespace

std::string InputAction::DisplayText() const {
    std::string text;
    // Without a slash `npos + 1` is 0, and the whole path is shown.
    for (const ActionBinding& binding : bindings)
        text += (text.empty() ? "" : " | ") + binding.path.substr(binding.path.find('/') + 1);
    return text;
}

const InputAction* ActionMap::Find(std::string_view action) const {
    const auto found = std::ranges::find(actions, action, &InputAction::name);
    return found == actions.end() ? nullptr : &*found;
}

ActionSet ActionSet::Load(Content& content, const std::string& path) {
    const DataField data = DataField::Load(content, path);
    ActionSet set;
    for (const auto& [mapName, actions] : data.Members()) {
        set.maps.push_back({mapName});
        for (const auto& [actionName, bindings] : actions.Members()) {
            // The reference holds until the next action is added, by which time its bindings are
            // complete.
            InputAction& action = set.maps.back().actions.emplace_back(InputAction{actionName});
            for (const DataField& binding : bindings.Items()) action.bindings.push_back(ReadBinding(binding));
        }
    }
    // `ActionInput` starts with the first map, so there must be one.
    if (set.maps.empty()) data.Fail("expected at least one action map");
    return set;
}

void ActionInput::SwitchMap(std::string_view name) {
    const auto found = std::ranges::find(actions.maps, name, &ActionMap::name);
    if (found == actions.maps.end()) return;
    // Must come before `current` changes, so that the releases go out under the old map's names
    // and the new map starts from zeros.
    Report(false);
    current = &*found;
}

std::string_view ActionInput::SchemeName() {
    constexpr std::string_view kNames[] = {"Keyboard", "Gamepad", "Mobile"};
    // The names stand in the order of the device enumeration, which indexes them.
    const auto device = Service<Input>().LastDevice();
    return device ? kNames[static_cast<int>(*device)] : "";
}

void ActionInput::OnEnable() {
    Service<Input>().onUpdated.Connect(this, [this] { Report(true); });
}

void ActionInput::OnDisable() {
    Service<Input>().onUpdated.Disconnect(this);
    // No further update will arrive to report the release of what is still held.
    Report(false);
}

// A listener may switch the map, which ends the round.
void ActionInput::Report(bool live) {
    const Input& input = Service<Input>();
    const ActionMap* map = current;
    values.resize(std::max(values.size(), map->actions.size()), Vec2(0));
    for (std::size_t i = 0; i < map->actions.size() && map == current; ++i) {
        const Vec2 value = live ? StrongestValue(map->actions[i], input) : Vec2(0);
        // The value is stored before the signal goes out. If a listener switches maps on a press,
        // the nested `Report(false)` finds the 1 here, sets it to 0 and signals the release; the
        // outer loop then stops, as `current` has changed.
        if (std::exchange(values[i], value) != value) onAction.Emit(map->actions[i].name, {value});
    }
}

}  // namespace Quorvane
