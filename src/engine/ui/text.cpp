/*
 * Draws a text box and measures it for layout. `Paint` shapes the text, picks a size that fits,
 * and then runs `PaintLines` once for the outline and once for the ink. The layout works in ems,
 * so boxes are divided by the font size on the way in and positions multiplied by it on the way
 * out. Glyph images come from the painter's atlas, keyed by everything that changes their pixels.
 */
#include "engine/ui/text.h"

#include "engine/platform/font_face.h"
#include "engine/ui/paint/painter.h"

namespace Quorvane {
namespace {

// At 60 pixels per em this is 5.1, rounded to a stroke of 5.
constexpr float kOutlineEms = 0.085f;
constexpr float kShrinkStep = 2;

// Small glyphs are drawn larger and scaled down, once for each fraction of a pixel at which they may start. That keeps
// the spacing even and the stems sharp.
int OversamplingFor(float pixelsPerEm) {
    return pixelsPerEm < 40 ? 3 : pixelsPerEm < 80 ? 2 : 1;
}

// Rounds down for negative values too, where plain integer division rounds towards zero: -4 by 3
// gives -2, leaving a remainder of 2 and not -1.
int FloorDivide(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<float>(value) / static_cast<float>(divisor)));
}

// Pads the large bitmap so that its edges fall on whole final pixels. With factor 3, shift 1 and a
// top left of (4, 20), the result starts at (1, 7) and the inset is (2, 1). A 10 by 22 bitmap then
// needs 4 by 8 pixels, so it is pasted into 12 by 24 before scaling.
Atlas::Piece ScaleDown(const FontFace::Glyph& glyph, int factor, int shift) {
    if (glyph.bitmap.pixels.empty()) return {};
    const Int2 topLeft(FloorDivide(glyph.topLeft.x + shift, factor), -FloorDivide(-glyph.topLeft.y, factor));
    const Int2 inset(glyph.topLeft.x + shift - topLeft.x * factor, topLeft.y * factor - glyph.topLeft.y);
    const Int2 size = (inset + glyph.bitmap.size + factor - 1) / factor;
    Bitmap aligned(size * factor);
    aligned.Paste(glyph.bitmap, inset);
    return {aligned.Resized(size), topLeft};
}

// A box too low for one line still gets one.
int LinesIn(float heightEms) {
    // A line needs only the room of its ink, not of its leading.
    return std::max(1, static_cast<int>((heightEms + 0.3f) / TextLayout::kLineHeight));
}

}  // namespace

// One pass over the text: its outline or its ink.
struct Text::Run {
    void PaintGlyph(Painter& painter, const TextLayout::Glyph& glyph, Vec2 lineStart, float along) const {
        if (glyph.character == ' ') return;
        const float scale = painter.PixelsPerUnit();
        const int factor = OversamplingFor(size * scale);
        const int em = static_cast<int>(std::lround(size * scale * factor));
        const int stroke = outline ? std::max(1, static_cast<int>(std::lround(em * kOutlineEms))) : 0;
        // The pen position in oversampled pixels, split into a whole pixel and a fraction. At 20
        // pixels per em, 1.27 ems along is 76 thirds of a pixel: pixel 25, shift 1.
        const int fine = static_cast<int>(std::lround(along * size * scale * factor));
        const int pixel = FloorDivide(fine, factor), shift = fine - pixel * factor;

        // The shift is below 4, so adding four times the factor keeps the pairs apart. The em size
        // alone would not: 39.9 pixels at factor 3 and 60 at factor 2 both round to 120.
        const Atlas::Key key{glyph.face, {static_cast<int>(glyph.character), em, stroke, shift + factor * 4}};
        const Atlas::Entry& entry = painter.atlas.Find(
            key, [&] { return ScaleDown(glyph.face->Rasterise(glyph.character, em, stroke), factor, shift); });
        // From the top left to the bottom left corner, as y points up here.
        const Vec2 corner = Vec2(pixel, -entry.size.y) + entry.topLeft;
        // A glyph's own colour replaces the ink but still fades with the whole text. The outline
        // ignores it.
        const Color ink = glyph.color && !outline ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        painter.Quad(Rect::FromSize(lineStart + corner / scale, entry.size / scale), entry.uv, ink);
    }

    float size;
    Color color;
    bool outline;
};

void Text::Paint(Painter& painter, const Rect& rect) const {
    if (text.empty() || color.a <= 0) return;
    Shape();
    const float fitted = SizeToFit(rect.Size());
    // The outline goes first, so that the ink covers it. It fades faster than the ink: at half
    // alpha an opaque outline is drawn at 0.25.
    if (outlineColor.a > 0)
        PaintLines(painter, rect, {fitted, outlineColor.WithAlpha(outlineColor.a * color.a * color.a), true});
    PaintLines(painter, rect, {fitted, color, false});
}

void Text::PaintLines(Painter& painter, const Rect& rect, const Run& run) const {
    const Vec2 room = rect.Size() / run.size;
    const auto& lines = layout.Break(room.x, wrap, LinesIn(room.y));
    // Measured up from the bottom of the box. With 5 ems of room, 3 ems of lines and `align.y` at
    // 0.5, the first line's top is at 4, leaving 1 em above and below.
    float top = room.y - (room.y - lines.size() * TextLayout::kLineHeight) * (1 - align.y);

    for (const TextLayout::Line& line : lines) {
        const Vec2 start =
            painter.Snap(rect.min + Vec2((room.x - line.width) * align.x, top - layout.Baseline()) * run.size);
        float along = 0;
        for (std::size_t i = line.first; i < line.end; along += layout.Glyphs()[i++].advance) {
            run.PaintGlyph(painter, layout.Glyphs()[i], start, along);
        }
        if (line.cutShort) run.PaintGlyph(painter, layout.Ellipsis(), start, along);
        top -= TextLayout::kLineHeight;
    }
}

// From 32 with a smallest size of 25 it tries 32, 30 and 28, then settles for 26 untested, since
// another step would go below the limit.
float Text::SizeToFit(Vec2 room) const {
    float tried = size;
    for (; smallestSize > 0 && tried - kShrinkStep >= smallestSize; tried -= kShrinkStep) {
        const auto& lines = layout.Break(room.x / tried, wrap, LinesIn(room.y / tried));
        if (std::ranges::none_of(lines, &TextLayout::Line::cutShort)) break;
    }
    return tried;
}

// Axis 0 gives the widest line without wrapping, the other the height once wrapped to `width`.
// Both use the full `size`, not a shrunken one.
float Text::Measure(int axis, float width) const {
    Shape();
    const auto& lines = layout.Break(axis == 0 ? TextLayout::kUnbounded : width / size, wrap);
    return size * (axis == 0 ? std::ranges::max(lines, {}, &TextLayout::Line::width).width
                             : lines.size() * TextLayout::kLineHeight);
}

// Counts glyphs, not bytes. A count past the end gives the whole width.
float Text::WidthOf(std::size_t characters) const {
    Shape();
    float width = 0;
    for (std::size_t i = 0; i < std::min(characters, layout.Glyphs().size()); ++i) width += layout.Glyphs()[i].advance;
    return width * size;
}

}  // namespace Quorvane
