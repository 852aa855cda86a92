/*
 * Paints the sprite shapes by formula into one row of cells and tells where a point of a shape
 * lies in that picture. A shape's enum value is the number of its cell in both functions, so the
 * two must keep the same layout. Pixels are premultiplied, as the blending of the sprites expects.
 */
#include "engine/render/sprite_atlas.h"

namespace Quorvane {
namespace {

constexpr int kCell = 64;
constexpr int kCells = 8;

// 1 up to `from`, 0 beyond `to`.
float Fade(float from, float to, float value) {
    return 1 - glm::smoothstep(from, to, value);
}

// A cluster of balls, each darker towards its rim, which reads as billowing smoke.
Vec2 Puff(Vec2 point) {
    // Centre and radius of each ball. Even with the soft rim none reaches 1 from the middle, so
    // the smoke ends inside its cell.
    constexpr Vec3 kBalls[] = {
        {0, 0, 0.62f}, {0.42f, 0.2f, 0.46f}, {-0.36f, 0.34f, 0.44f}, {-0.34f, -0.34f, 0.48f}, {0.28f, -0.44f, 0.4f}};
    float height = 0, cover = 0;
    for (const Vec3 ball : kBalls) {
        const float out = Length(point - Vec2(ball)) / ball.z;
        height = std::max(height, ball.z * std::sqrt(Clamp01(1 - out * out)));
        // Each ball covers a share of what is still open, so two halves make 0.75 and the sum
        // never passes 1.
        cover += (1 - cover) * Fade(0.55f, 1.05f, out);
    }
    // The middle ball's top gives 0.74 + 0.42 * 0.62, which is just about full brightness.
    return {0.74f + 0.42f * height, cover};
}

// Brightness and opacity.
Vec2 Look(SpriteShape shape, Vec2 point) {
    const float out = Length(point);
    const Vec2 away = glm::abs(point);
    switch (shape) {
        case SpriteShape::Glow: return {1, std::pow(Fade(0, 1, out), 1.8f)};
        case SpriteShape::Puff: return Puff(point);
        case SpriteShape::Spark: return {1, Fade(0.25f, 0.95f, out)};
        case SpriteShape::Ring: return {1, std::pow(glm::smoothstep(0.45f, 0.9f, out), 2.f) * Fade(0.88f, 0.97f, out)};
        case SpriteShape::Chip:
            return {point.x + point.y * 0.4f > 0 ? 1 : 0.7f,
                    Fade(0.74f, 0.8f, std::max(away.x * 1.2f + point.y * 0.35f, away.y + point.x * 0.2f))};
        // The roots pull the edge inwards between the axes: it ends at 1 along an axis, but at
        // 0.25 in both directions on a diagonal, which leaves four thin points.
        case SpriteShape::Star: return {1, Fade(0.55f, 1, std::sqrt(away.x) + std::sqrt(away.y))};
        // Nothing changes along x, so a line can take its colours from the middle of the cell for
        // its whole length.
        case SpriteShape::Ribbon: return {1, Fade(0.55f, 0.95f, away.y)};
    }
    return {};
}

}  // namespace

Bitmap PaintSpriteAtlas() {
    Bitmap atlas({kCell * kCells, kCell});
    for (int y = 0; y < atlas.size.y; ++y) {
        for (int x = 0; x < atlas.size.x; ++x) {
            // The half puts the sample in the middle of a pixel: columns 0 and 63 of a cell lie at
            // -0.984 and 0.984.
            const Vec2 look =
                Look(static_cast<SpriteShape>(x / kCell), (Vec2(x % kCell, y) + 0.5f) * 2.f / Vec2(kCell) - 1.f);
            const auto grey = static_cast<std::uint8_t>(255 * Clamp01(look.x) * look.y);
            atlas.At(x, y) = {grey, grey, grey, static_cast<std::uint8_t>(255 * look.y)};
        }
    }
    return atlas;
}

Vec2 AtlasPoint(SpriteShape shape, Vec2 point) {
    // 0.49 instead of 0.5 keeps the edge 0.64 pixels inside the cell. Linear filtering reaches
    // half a pixel, so it never mixes in the neighbouring shape.
    const Vec2 inCell = point * 0.49f + 0.5f;
    return {(static_cast<float>(shape) + inCell.x) / kCells, inCell.y};
}

}  // namespace Quorvane
