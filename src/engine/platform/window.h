#pragma once

#include <string>

#include "engine/platform/bitmap.h"
#include "engine/platform/screen.h"

struct SDL_Window;

namespace Quorvane {

class App;

struct WindowOptions {
    std::string title;
    Int2 size{1280, 720};
    bool fullscreen = false;
    // Needs no display: for pictures and benchmarks.
    bool offscreen = false;
};

// A window with a current GLES 3.0 context. It must outlive everything that was drawn in it.
class Window {
public:
    // Throws, in one plain line, when there is no display or no GLES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(const Bitmap& icon);

    // Gives the current device the system's clipboard.
    static void ShareClipboard(App& app);
    // Hands the current device its input, size and focus, and follows its `Screen`.
    void Exchange(App& app);

    // Shows the frame. `paced` then waits until the display wants the next one.
    void Present(bool paced = true);

private:
    void Close();
    void Follow(const Screen& screen, bool typing);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Screen followed;
    double nextFrame = 0;
};

}  // namespace Quorvane
