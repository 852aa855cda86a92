#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/bitmap.h"

namespace Quorvane {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies and frees a surface with straight alpha. Nothing for an empty pointer.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

// A view of the bitmap's own pixels.
SurfacePointer SurfaceOver(const Bitmap& bitmap);

}  // namespace Quorvane
