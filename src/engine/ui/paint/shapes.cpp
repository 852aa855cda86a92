/*
 * Paints rounded rectangles by stretching a small patch that is drawn once and kept in the atlas.
 * The patch holds only coverage, and the tint comes with the quads, so boxes of many sizes and
 * colours can share it. RoundCorners applies the same distance function directly to a bitmap.
 */
#include "engine/ui/paint/shapes.h"

namespace Quorvane {
namespace {

// From the edge of a rounded rectangle centred on the origin; negative inside.
float EdgeDistance(Vec2 point, Vec2 halfSize, float radius) {
    // Measures from a rectangle shrunk by the radius. With half sizes of 10 and a radius of 4, the
    // point (10, 0) gives 4 - 4 = 0, on the edge; the centre gives -10.
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

// Four corners of `corner` pixels around a flat cross of two, all in pixels.
Bitmap DrawPatch(int corner, float radius, float outline, float blur) {
    Bitmap patch(Int2(2 * corner + 2));
    const Vec2 half = Vec2(patch.size) * 0.5f;
    for (int y = 0; y < patch.size.y; ++y) {
        for (int x = 0; x < patch.size.x; ++x) {
            const float distance = EdgeDistance(Vec2(x, y) + 0.5f - half, half - blur, radius);
            // A blur fades from full at `blur` inside the edge to nothing at `blur` outside.
            // Otherwise the edge is smoothed over one pixel.
            float cover = blur > 0 ? glm::smoothstep(0.f, 1.f, 0.5f - distance / (2 * blur)) : Clamp01(0.5f - distance);
            // Takes away the same shape moved inwards by the outline, which leaves a ring.
            if (outline > 0) cover -= Clamp01(0.5f - distance - outline);
            const auto value = static_cast<std::uint8_t>(std::lround(Clamp01(cover) * 255));
            patch.At(x, y) = {value, value, value, value};
        }
    }
    return patch;
}

}  // namespace

void PaintRounded(Painter& painter, const Rect& box, const RoundedShape& shape, Tint tint) {
    const Rect rect = painter.Snap(box);
    if (rect.IsEmpty() || std::max(tint.top.a, tint.bottom.a) <= 0) return;
    const float scale = painter.PixelsPerUnit();
    // Half the shorter side, and at most 384 pixels so that the patch stays limited.
    const float roundest = std::min({rect.Size().x * scale, rect.Size().y * scale, Atlas::kLargestPiece * 0.75f}) / 2;
    // The 0.01 keeps a half side that came out just below a whole number from losing a pixel.
    const int radius = static_cast<int>(std::min(shape.radius * scale + 0.5f, roundest + 0.01f));
    const int blur = static_cast<int>(std::lround(shape.blur * scale));
    // Whole quarters of a pixel make a usable key: 1.3 pixels become 5 quarters, drawn as 1.25.
    const int outlineQuarters = static_cast<int>(std::lround(shape.outline * scale * 4));

    // The corner piece reaches in to where the shape has become flat.
    const int corner = blur + std::max({radius, blur, (outlineQuarters + 3) / 4}) + 1;
    // The corner size need not be in the key, as it follows from these three numbers.
    const Atlas::Entry& patch = painter.atlas.Find({nullptr, {radius, outlineQuarters, blur}}, [&] {
        return Atlas::Piece{DrawPatch(corner, radius, outlineQuarters / 4.f, blur)};
    });
    // The patch's shape lies `blur` pixels inside its border, so the rectangle grows by as much to
    // put the edge back in place.
    painter.Sliced(rect.Grown(blur / scale), patch, corner / scale, corner, tint, shape.outline > 0);
}

void RoundCorners(Bitmap& bitmap, float radiusPixels) {
    const Vec2 half = Vec2(bitmap.size) * 0.5f;
    const float radius = std::min({radiusPixels, half.x, half.y});
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const float cover = Clamp01(0.5f - EdgeDistance(Vec2(x, y) + 0.5f - half, half, radius));
            Bitmap::Pixel& pixel = bitmap.At(x, y);
            // Colour shrinks along with alpha, as premultiplied pixels need.
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
                *channel = static_cast<std::uint8_t>(*channel * cover);
        }
    }
}

}  // namespace Quorvane
