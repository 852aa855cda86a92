#pragma once

#include <SDL.h>

namespace Quorvane {

class App;

// Turns one of the system's events into input or an application event of the current device.
void DeliverEvent(const SDL_Event& event, SDL_Window* window, App& app);

}  // namespace Quorvane
