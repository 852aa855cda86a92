/*
 * Holds a colour as four floats with arithmetic that works channel by channel and does not clamp,
 * so sums and differences may leave 0..1.
 */
#pragma once

#include <cstdint>

namespace Quorvane {

// sRGB with straight alpha, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives red 1, green 128/255 and blue 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Keeps alpha, unlike multiplying by a float, which fades the colour as well.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, so a computed colour may differ from its literal.
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Quorvane
