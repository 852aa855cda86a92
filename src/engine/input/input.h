#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <variant>

#include "base/math.h"
#include "base/signal.h"

namespace Quorvane {

// Whatever can be pressed. Letters go by their place on the keyboard, not by what they type.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Delete, Home, End, PageUp, PageDown, Up, Down, Left, Right, Shift, Control,
    MouseLeft, MouseRight, MouseMiddle,
    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadLeftStick,
    PadUp, PadDown, PadLeft, PadRight,
    Count,
};
// clang-format on

enum class Stick { Left, Right };
enum class InputDevice { Keyboard, Gamepad, Touch };

// A finger, or the mouse acting as one.
struct PointerInput {
    static constexpr int kMouse = -1;
    enum class Kind { Down, Move, Up };

    Kind kind;
    int id;
    Vec2 position;  // screen pixels from the bottom left
};

struct KeyInput {
    Key key;
    bool down;  // a held key repeats this
};

struct TextInput {
    std::string text;
};

struct WheelInput {
    Vec2 steps;  // up and right are positive
};

struct StickInput {
    Stick stick;
    Vec2 deflection;  // up and right are positive; at most 1 long
};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput, WheelInput, StickInput>;

// A device's raw input. The window, or a test, pushes events; the next frame takes them in order.
class Input : public Tracked {
public:
    Input();

    void Push(InputEvent event) { queue.push_back(std::move(event)); }

    bool IsHeld(Key key) const { return held[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return pressed[static_cast<std::size_t>(key)]; }  // in this frame
    Vec2 Deflection(Stick stick) const { return sticks[static_cast<std::size_t>(stick)]; }
    // From four keys; at most 1 long.
    Vec2 Direction(Key up, Key down, Key left, Key right) const;

    Vec2 MousePosition() const { return mousePosition.value_or(Vec2(0)); }
    Vec2 MouseDelta() const { return mouseDelta; }  // in this frame, as is the wheel
    Vec2 Wheel() const { return wheel; }
    std::optional<InputDevice> LastDevice() const { return lastDevice; }

    // While a text field has the keyboard, keys still raise `onKey` but read as not pressed.
    bool typing = false;

    Signal<const PointerInput&> onPointer;
    Signal<const KeyInput&> onKey;
    Signal<const TextInput&> onText;
    Signal<const WheelInput&> onWheel;
    Signal<> onUpdated;  // every frame, after its events

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    void Update();
    void Apply(const PointerInput& event);
    void Apply(const KeyInput& event);
    void Apply(const TextInput& event) { onText.Emit(event); }
    void Apply(const WheelInput& event);
    void Apply(const StickInput& event);

    std::vector<InputEvent> queue;
    Keys held, pressed;
    Vec2 sticks[2]{};
    std::optional<Vec2> mousePosition;
    Vec2 mouseDelta{0};
    Vec2 wheel{0};
    std::optional<InputDevice> lastDevice;
};

}  // namespace Quorvane
