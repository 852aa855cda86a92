/*
 * Carries pictures between SDL surfaces and bitmaps, both in RGBA byte order. Taking a surface
 * copies it and multiplies its colours by alpha, while the way back only borrows the bitmap's
 * memory.
 */
#include "engine/platform/sdl_surface.h"

namespace Quorvane {

constexpr int kLongestSide = 8192;

std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
    // Owned from the first line, so the surface is freed on every way out, refusals included.
    const SurfacePointer source(surface);
    if (!source || std::min(source->w, source->h) < 1 || std::max(source->w, source->h) > kLongestSide)
        return std::nullopt;
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Goes row by row because a surface's `pitch` may include padding, which the bitmap does
        // not have.
        SDL_memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                   rgba->w * sizeof(Bitmap::Pixel));
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51, where
        // plain division would give 50.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

// The surface does not own the pixels, so the bitmap must outlive it.
SurfacePointer SurfaceOver(const Bitmap& bitmap) {
    return SurfacePointer(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()),
                                                             bitmap.size.x, bitmap.size.y, 32, bitmap.size.x * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
}

}  // namespace Quorvane
