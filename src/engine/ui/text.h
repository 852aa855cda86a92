#pragma once

#include "engine/ui/paint/graphic.h"
#include "engine/ui/paint/text_layout.h"

namespace Quorvane {

// UTF-8 text in a box. What does not fit shrinks as far as `smallestSize`, and then ends in an ellipsis.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}) : text(std::move(text)) {}

    void Paint(Painter& painter, const Rect& rect) const override;
    float Measure(int axis, float width) const override;

    // The width of its first `characters`, on one line.
    float WidthOf(std::size_t characters) const;

    std::string text;
    // Off by default, so that what other players write is never read as tags. See `EscapeTags`.
    bool richText = false;

    Typeface typeface = Typeface::Body;
    FontStyle fontStyle = FontStyle::Normal;
    float size = 32;
    float smallestSize = 0;  // 0: never shrinks
    Vec2 align = Anchor::kCenter;
    bool wrap = false;
    // For text over the world.
    Color outlineColor = kClear;

private:
    struct Run;

    void Shape() const { layout.Shape(text, {typeface, fontStyle, richText}); }
    float SizeToFit(Vec2 room) const;
    void PaintLines(Painter& painter, const Rect& rect, const Run& run) const;

    mutable TextLayout layout;
};

}  // namespace Quorvane
