#include "engine/platform/png.h"

#include <SDL_image.h>

#include "engine/platform/sdl_surface.h"

namespace Quorvane {

std::string EncodePng(const Bitmap& picture) {
    // Room for a picture that does not compress at all.
    std::string bytes(2 * picture.pixels.size() * sizeof(Bitmap::Pixel) + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const bool written = IMG_SavePNG_RW(SurfaceOver(picture).get(), stream, 0) == 0;
    bytes.resize(written ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace Quorvane
