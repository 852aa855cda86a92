#pragma once

#include <span>

#include "base/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/atlas.h"

namespace Quorvane {

// A colour that may change from the top of a rectangle to its bottom.
struct Tint {
    Tint(Color color) : top(color), bottom(color) {}
    Tint(Color top, Color bottom) : top(top), bottom(bottom) {}

    Color top, bottom;
};

// Turns graphics into textured triangles, in pixels. It clips them itself, so a batch only ends with its texture.
class Painter {
public:
    struct Vertex {
        Vec2 position, uv;
        Vec4 color;  // premultiplied
    };
    struct Batch {
        Texture* texture;
        int vertexCount;
    };
    // Keeps the side of a line that `normal` points to. In the graphic's own units.
    struct Cut {
        Vec2 point, normal;
    };

    void Clear();
    void Paint(Canvas& canvas);

    // For graphics.

    // How many pixels a unit covers at rest; a passing animation does not change it, so nothing is drawn anew.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // The nearest point that falls on a pixel's corner, while the graphic is at rest.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const { return {Snap(rect.min), Snap(rect.max)}; }

    void Quad(const Rect& rect, const Rect& uv, Tint tint, Texture* texture = nullptr);
    // Keeps the corners, `border` units and `borderTexels` wide, and stretches the rest.
    void Sliced(const Rect& rect, const Atlas::Entry& entry, float border, float borderTexels, Tint tint,
                bool hollow = false);

    Atlas atlas;
    std::span<const Cut> cuts;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

private:
    struct Polygon;

    void Emit(const Polygon& polygon, Texture* texture);

    const CanvasNode* node = nullptr;
    float pixelsPerUnit = 1;
    bool atRest = true;
};

}  // namespace Quorvane
