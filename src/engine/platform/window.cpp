/*
 * Starts SDL's video with a window and a GLES context, then serves the app once per frame. The
 * order of the start matters: hints come before the video system, and GL attributes before the
 * window. `Exchange` applies what the app wants of the screen, delivers waiting events and writes
 * back the drawable size; `Present` swaps the buffers and keeps the pace. Whatever the constructor
 * has started is undone by `Close` when it fails, as no destructor runs then.
 */
#include "engine/platform/window.h"

#include <thread>

#include "engine/input/input.h"
#include "engine/platform/sdl_events.h"
#include "engine/platform/sdl_surface.h"
#include "engine/scene/app.h"

namespace Quorvane {
namespace {

class SystemClipboard final : public Clipboard {
public:
    std::string Text() const override {
        // SDL allocates this text, so it must go back through `SDL_free` once the string has been
        // copied.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text.get();
    }
    void SetText(const std::string& value) override { SDL_SetClipboardText(value.c_str()); }
};

void SetHints(const WindowOptions& options) {
    // The override priority wins over a driver named in the environment, which a plain hint would
    // not.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without a window there is nobody to take a signal as a wish to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // SDL holds off the screen saver unless told otherwise. With this, `Screen::keepAwake`
    // decides.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would report touches as mouse events too, and one finger would push two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, options.size.x,
                            options.size.y, flags);
}

// With no display the library would fall back to a driver that shows nothing.
bool StartVideo() {
    // `SDL_GetHint` also sees the environment, so both the offscreen driver and a user's own
    // choice are taken here, without looking for a display.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    // X11 is preferred where both are present.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Window::Window(const WindowOptions& options) {
    SetHints(options);
    if (!StartVideo()) {
        Close();
        throw std::runtime_error("there is no display to open a window on");
    }
    window = OpenWindow(options);
    // One check covers both failures, as there is no context without a window.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied before `Close`, whose calls into SDL could replace the error.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", reason));
    }
    // Offscreen frames are not held back by a display's rate.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    // SDL may turn text input on by itself when video starts. From here on `Follow` decides.
    SDL_StopTextInput();
    if (!options.offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::~Window() {
    Close();
}

// The context goes before its window, and both before SDL itself. Either may still be null after a
// failed start.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::SetIcon(const Bitmap& icon) {
    // The temporary surface lasts until the end of this statement, which is enough because SDL
    // keeps its own copy of the icon.
    SDL_SetWindowIcon(window, SurfaceOver(icon).get());
}

void Window::ShareClipboard(App& app) {
    app.services.Provide<Clipboard>(std::make_shared<SystemClipboard>());
}

void Window::Exchange(App& app) {
    Screen& screen = app.services.Get<Screen>();
    // Comes before the events, so what their handlers change in `Screen` is followed at the next
    // call.
    Follow(screen, app.services.Get<Input>().typing);
    for (SDL_Event event; SDL_PollEvent(&event);) DeliverEvent(event, window, app);
    // Read after the events, so that a resize among them already counts.
    SDL_GL_GetDrawableSize(window, &screen.size.x, &screen.size.y);
}

void Window::Follow(const Screen& screen, bool typing) {
    // SDL is called only for differences from `followed`, which starts out as a default `Screen`.
    if (screen.keepAwake != followed.keepAwake) screen.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (screen.cursorVisible != followed.cursorVisible) SDL_ShowCursor(screen.cursorVisible);
    if (screen.cursorLocked != followed.cursorLocked) SDL_SetWindowMouseGrab(window, SDL_bool(screen.cursorLocked));
    followed = screen;

    // A real keyboard's text is always taken in, so that nothing typed right after a click is lost.
    const bool wantsText = typing || !SDL_HasScreenKeyboardSupport();
    if (wantsText != SDL_IsTextInputActive()) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Present(bool paced) {
    SDL_GL_SwapWindow(window);
    if (!paced) return;

    // The swap does not wait on every system, nor for a hidden window. A little under the period, this never fights one
    // that does.
    SDL_DisplayMode mode{};
    // The index is negative on failure, and then the first display is asked. If that fails too,
    // `mode` stays zero and 60 Hz is assumed.
    SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode);
    // At 60 Hz this is 16.2 ms instead of 16.7.
    const double period = 0.97 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
    const double now = SecondsNow();
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
    // After a late frame the schedule starts again from now, with no rush to catch up: if 10.000
    // was due and it is 10.050, the next is due at about 10.066. A negative wait above returns at
    // once.
    nextFrame = std::max(nextFrame, now) + period;
}

}  // namespace Quorvane
