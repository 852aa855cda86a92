#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"

namespace Quorvane {

// A picture in memory: RGBA bytes with the colour premultiplied by alpha, top row first.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;
        bool operator==(const Pixel&) const = default;
    };

    Bitmap() = default;
    explicit Bitmap(Int2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    // Reads PNG, JPEG, WebP or SVG. Nothing when the bytes are no picture, or one of absurd size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // Draws an SVG as large as fits in `box`.
    static std::optional<Bitmap> DecodeSvg(std::string_view bytes, Int2 box);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    // Overwrites pixels with `other`, whose top left goes to `corner`. What falls outside is left out.
    void Paste(const Bitmap& other, Int2 corner);
    // Averages the area that each new pixel covers.
    Bitmap Resized(Int2 newSize) const;
    // For opaque pictures.
    bool SavePng(const std::string& path) const;

    Int2 size{0};
    std::vector<Pixel> pixels;
};

}  // namespace Quorvane
