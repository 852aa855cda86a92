/*
 * Sorts SDL events by type and passes them on. Quitting, pausing and focus go straight to the
 * given `App`, while keys, text, pointers, wheel and sticks become input records pushed to
 * `Service<Input>`. Keys outside one direct range, mouse buttons and pad buttons are looked up in
 * tables by their SDL code. Mouse and touch positions take separate ways to a share of the window
 * and then meet in one function, which turns the share into drawable pixels counted from the
 * bottom left. Event types without a case are dropped.
 */
#include "engine/platform/sdl_events.h"

#include "engine/input/input.h"
#include "engine/scene/app.h"

namespace Quorvane {
namespace {

using Kind = PointerInput::Kind;

// Keys outside the range that `PushKey` converts directly. Several codes may lead to one key: both
// Shift keys push `Key::Shift`, so the sides cannot be told apart later.
constexpr std::pair<int, Key> kKeys[] = {
    {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},         {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::Up},           {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},     {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},   {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_AC_BACK, Key::Escape},
};

constexpr std::pair<int, Key> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft},
    {SDL_BUTTON_RIGHT, Key::MouseRight},
    {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};

constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Key::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};

// A code that is not in the table pushes nothing. The search goes on after a match, so a code
// listed twice would push both of its keys.
void PushMapped(const auto& table, int code, bool down) {
    for (const auto& [mapped, key] : table) {
        if (mapped == code) Service<Input>().Push(KeyInput{key, down});
    }
}

// Auto-repeat is not filtered out: a key held down pushes further `down` records until it is
// released.
void PushKey(const SDL_KeyboardEvent& event) {
    // From A to the space bar, `Key` has the order of the scan codes.
    const int offset = event.keysym.scancode - SDL_SCANCODE_A;
    // 44 - 4 = 40, so `Key::Space` must be 40. This checks only the far end of the range; the
    // order of the keys before it has to be kept by hand in `Key`.
    static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE - SDL_SCANCODE_A);
    // B has scan code 5 and so offset 1, the second value of `Key`. Codes below A give a negative
    // offset and are left out.
    if (offset >= 0 && offset <= static_cast<int>(Key::Space)) {
        Service<Input>().Push(KeyInput{static_cast<Key>(offset), event.state == SDL_PRESSED});
    }
    // The codes in `kKeys` all lie beyond the space bar, so no press is pushed twice.
    PushMapped(kKeys, event.keysym.scancode, event.state == SDL_PRESSED);
}

// `share` runs from the window's top left, 0..1.
void PushPointer(SDL_Window* window, Kind kind, int id, Vec2 share) {
    Int2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // Turns y over, as shares count down from the top and input counts up from the bottom. In a
    // drawable of 800 by 600, the share (0.25, 0.25) becomes (200, 450).
    Service<Input>().Push(PointerInput{kind, id, Vec2(share.x, 1 - share.y) * Vec2(pixels)});
}

// Mouse positions come in window units, which can be larger than pixels on a dense display, so
// they are divided by the window's size and not the drawable's. The half aims at the middle of a
// unit: x = 0 in a window 100 wide is the share 0.005, which is pixel 1 of a drawable 200 wide.
void PushMouse(SDL_Window* window, Kind kind, int x, int y) {
    Int2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    PushPointer(window, kind, PointerInput::kMouse, (Vec2(x, y) + 0.5f) / Vec2(size));
}

// The left button is pushed twice, as a pointer going down or up and as a key. The other buttons
// are keys only.
void PushMouseButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) PushMouse(window, down ? Kind::Down : Kind::Up, event.x, event.y);
    PushMapped(kMouseButtons, event.button, down);
}

void PushFinger(SDL_Window* window, Kind kind, const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. The low 31 fit an `int` and are never negative.
    PushPointer(window, kind, static_cast<int>(event.fingerId & 0x7FFFFFFF), {event.x, event.y});
}

// An event tells of one axis, but a `StickInput` holds both, so the two are read afresh from the
// pad.
void PushStick(const SDL_ControllerAxisEvent& event) {
    // The axes are numbered left x, left y, right x, right y, and then the triggers, which are not
    // sticks. The comparison below relies on the same order.
    if (event.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    const bool left = event.axis <= SDL_CONTROLLER_AXIS_LEFTY;
    const auto read = [pad = SDL_GameControllerFromInstanceID(event.which)](SDL_GameControllerAxis axis) {
        return SDL_GameControllerGetAxis(pad, axis) / 32767.f;
    };
    // SDL's y axis grows downwards, so it is negated to make up positive.
    Service<Input>().Push(StickInput{left ? Stick::Left : Stick::Right,
                                     {read(left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX),
                                      -read(left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY)}});
}

// Other window events have no effect here. A new size needs none, since `Window::Exchange` reads
// the size after each round of events.
void DeliverWindowEvent(const SDL_WindowEvent& event, App& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return app.onFocus.Emit(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return app.onFocus.Emit(false);
    }
}

}  // namespace

void DeliverEvent(const SDL_Event& event, SDL_Window* window, App& app) {
    switch (event.type) {
        case SDL_QUIT: return app.Quit();
        // The pause begins before the app leaves the foreground and ends only once it is back.
        case SDL_APP_WILLENTERBACKGROUND: return app.onPause.Emit(true);
        case SDL_APP_DIDENTERFOREGROUND: return app.onPause.Emit(false);
        case SDL_WINDOWEVENT: return DeliverWindowEvent(event.window, app);

        case SDL_KEYDOWN:
        case SDL_KEYUP: return PushKey(event.key);
        case SDL_TEXTINPUT: return Service<Input>().Push(TextInput{event.text.text});

        case SDL_MOUSEMOTION: return PushMouse(window, Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PushMouseButton(window, event.button);
        case SDL_MOUSEWHEEL: return Service<Input>().Push(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});

        case SDL_FINGERDOWN: return PushFinger(window, Kind::Down, event.tfinger);
        case SDL_FINGERMOTION: return PushFinger(window, Kind::Move, event.tfinger);
        case SDL_FINGERUP: return PushFinger(window, Kind::Up, event.tfinger);

        // `which` is a device index when a pad is added but an instance id when it is removed,
        // hence the lookup below. A pad must be open to send its axis and button events.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_CONTROLLERAXISMOTION: return PushStick(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The pad's id is not passed on, so the buttons of all pads push the same keys.
            return PushMapped(kPadButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    }
}

}  // namespace Quorvane
