/*
 * Decodes pictures from memory through SDL_image, and pastes, resizes and saves them. Both
 * decoders read through a stream that is closed when they return. Resizing gives each new pixel
 * the mean of the source area beneath it.
 */
#include "engine/platform/bitmap.h"

#include <SDL_image.h>

#include "engine/platform/sdl_surface.h"

namespace Quorvane {
namespace {

using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

// SDL reads the bytes in place, so they must outlive the stream. For no bytes it gives null, which
// the decoders turn into nothing.
Stream OpenBytes(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// How much of the unit cell at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
    // Cell 2 with a span from 2.25 to 5 gives 0.75. The span must reach into the cell, or the
    // result is negative.
    return std::min(to, index + 1.f) - std::max(from, static_cast<float>(index));
}

Bitmap::Pixel Average(const Bitmap& bitmap, Vec2 from, Vec2 to) {
    // Rounding can carry the far edge slightly past the picture, where At would read outside the
    // pixels.
    to = glm::min(to, Vec2(bitmap.size));
    Vec4 sum(0);
    for (int y = static_cast<int>(from.y); y < to.y; ++y) {
        for (int x = static_cast<int>(from.x); x < to.x; ++x) {
            const Bitmap::Pixel pixel = bitmap.At(x, y);
            // Premultiplied colour can be averaged directly, as clear pixels add no colour of
            // their own.
            sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (Overlap(x, from.x, to.x) * Overlap(y, from.y, to.y));
        }
    }
    // Divides by the area: values 100 and 200 with weights 1 and 0.5 give 200 / 1.5, rounded to
    // 133.
    const glm::vec<4, std::uint8_t> mean(glm::round(sum / ((to.x - from.x) * (to.y - from.y))));
    return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = OpenBytes(bytes);
    if (!stream) return std::nullopt;
    // Pictures also come from the network, so the library's many rarer decoders stay out of reach.
    SDL_RWops* source = stream.get();
    // Each of these tests puts the stream back where it was, so the next test and the loader start
    // at the first byte.
    const bool known = IMG_isPNG(source) || IMG_isJPG(source) || IMG_isWEBP(source) || IMG_isSVG(source);
    // False leaves closing to `stream`, which would otherwise close it a second time.
    return known ? TakeSurface(IMG_Load_RW(source, false)) : std::nullopt;
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view bytes, Int2 box) {
    const Stream stream = OpenBytes(bytes);
    return stream ? TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), box.x, box.y)) : std::nullopt;
}

void Bitmap::Paste(const Bitmap& other, Int2 corner) {
    // Clipped in this picture's coordinates. With a corner at x = -3, copying starts at column 3
    // of `other`.
    const Int2 first = glm::max(corner, 0), end = glm::min(corner + other.size, size);
    // An empty height ends the loop by itself, but an empty width would still index pixels
    // outside.
    if (first.x >= end.x) return;
    for (int y = first.y; y < end.y; ++y) {
        std::copy_n(&other.At(first.x - corner.x, y - corner.y), end.x - first.x, &At(first.x, y));
    }
}

Bitmap Bitmap::Resized(Int2 newSize) const {
    Bitmap resized(newSize);
    // Source pixels for each new one: from 100 to 40 wide makes 2.5, so new column 1 averages
    // columns 2.5 to 5.
    const Vec2 cell = Vec2(size) / Vec2(newSize);
    for (int y = 0; y < newSize.y; ++y) {
        for (int x = 0; x < newSize.x; ++x)
            resized.At(x, y) = Average(*this, Vec2(x, y) * cell, Vec2(x + 1, y + 1) * cell);
    }
    return resized;
}

bool Bitmap::SavePng(const std::string& path) const {
    return IMG_SavePNG(SurfaceOver(*this).get(), path.c_str()) == 0;
}

}  // namespace Quorvane
