/*
 * Turns the graphics of a canvas into a list of triangles, grouped into batches by texture. Paint
 * sets the current node and its state, then lets the graphic call Quad or Sliced, which rely on
 * that state and so work only during Paint. A quad is cut in the graphic's own units, moved to
 * pixels, clipped to the node and emitted. Paint appends to the lists; Clear empties them.
 */
#include "engine/ui/paint/painter.h"

#include "engine/ui/paint/graphic.h"

namespace Quorvane {
namespace {

// Shadows and outlines reach this far beyond a box, in units.
constexpr float kOverhang = 96;

Vec4 Premultiplied(Color color, float alpha) {
    return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a * alpha);
}

}  // namespace

// A convex one: a quad, with a corner more for each cut.
struct Painter::Polygon {
    // Walks the edges, keeps the corners on the wanted side and adds a point wherever an edge
    // crosses the line. It reads from a copy, because the corners are overwritten on the way.
    void Keep(Cut cut) {
        const Polygon whole = *this;
        count = 0;
        // One edge can add two corners, so two places must be free.
        for (int i = 0; i < whole.count && count + 2 <= kMostCorners; ++i) {
            const Vertex &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
            const float fromSide = glm::dot(from.position - cut.point, cut.normal);
            const float toSide = glm::dot(to.position - cut.point, cut.normal);
            if (fromSide >= 0) corners[count++] = from;
            if ((fromSide < 0) == (toSide < 0)) continue;
            // With distances of 3 and -1 the crossing lies at 3 / 4 of the edge. The signs differ
            // here, so the divisor is not zero.
            const float t = fromSide / (fromSide - toSide);
            corners[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                Lerp(from.color, to.color, t)};
        }
    }

    static constexpr int kMostCorners = 12;
    Vertex corners[kMostCorners];
    int count;
};

void Painter::Clear() {
    vertices.clear();
    batches.clear();
}

void Painter::Paint(Canvas& canvas) {
    pixelsPerUnit = canvas.PixelsPerUnit();
    for (const CanvasNode& current : canvas.Nodes()) {
        const Rect rect{{0, 0}, current.size};
        // The box is grown first, so a shadow still shows when its box lies just outside the clip.
        const bool seen = !current.toPixels.Bounds(rect.Grown(kOverhang)).Intersected(current.clip).IsEmpty();
        if (!current.graphic || current.alpha <= 0 || !seen) continue;
        node = &current;
        atRest = current.toPixels.x == Vec2(pixelsPerUnit, 0) && current.toPixels.y == Vec2(0, pixelsPerUnit);
        // Cuts that one graphic has set must not reach the next.
        cuts = {};
        current.graphic->Paint(*this, rect);
    }
}

Vec2 Painter::Snap(Vec2 point) const {
    // Rounds to the nearest corner: 10.5 becomes 11. The extra 0.001 lets a half that came out
    // slightly too small still round up.
    return atRest ? node->toPixels.Undo(glm::floor(node->toPixels * point + 0.501f)) : point;
}

void Painter::Quad(const Rect& rect, const Rect& uv, Tint tint, Texture* texture) {
    if (rect.IsEmpty() || std::max(tint.top.a, tint.bottom.a) <= 0) return;
    const Vec4 top = Premultiplied(tint.top, node->alpha), bottom = Premultiplied(tint.bottom, node->alpha);
    Polygon polygon{{{rect.min, uv.min, bottom},
                     {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom},
                     {rect.max, uv.max, top},
                     {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top}},
                    4};
    // Must come before the corners turn into pixels, as cuts are in the graphic's units while the
    // clip below is in pixels.
    for (const Cut& cut : cuts) polygon.Keep(cut);
    for (int i = 0; i < polygon.count; ++i) polygon.corners[i].position = node->toPixels * polygon.corners[i].position;

    const Rect clip = node->clip, bounds = node->toPixels.Bounds(rect);
    // A quad that lies wholly inside the clip skips the four cuts.
    if (bounds.Intersected(clip) != bounds) {
        for (const Cut side : {Cut{clip.min, {1, 0}}, {clip.min, {0, 1}}, {clip.max, {-1, 0}}, {clip.max, {0, -1}}})
            polygon.Keep(side);
    }
    Emit(polygon, texture ? texture : &atlas.GetTexture());
}

void Painter::Sliced(const Rect& rect, const Atlas::Entry& entry, float border, float borderTexels, Tint tint,
                     bool hollow) {
    if (rect.IsEmpty() || entry.size.x == 0) return;
    // Opposite borders may meet but not cross: a border of 20 in a width of 30 becomes 15.
    const Vec2 edge = glm::min(Vec2(border), rect.Size() * 0.5f);
    const Vec2 uvEdge = entry.uv.Size() * borderTexels / entry.size;
    const Vec2 lines[] = {rect.min, rect.min + edge, rect.max - edge, rect.max};
    const Vec2 uvLines[] = {entry.uv.min, entry.uv.min + uvEdge, entry.uv.max - uvEdge, entry.uv.max};
    // The colour follows the height in the whole rectangle, so the gradient runs on across the
    // rows.
    const auto colorAt = [&](int line) {
        return Lerp(tint.bottom, tint.top, (lines[line].y - rect.min.y) / rect.Size().y);
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            Quad({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                 {{uvLines[column].x, uvLines[row].y}, {uvLines[column + 1].x, uvLines[row + 1].y}},
                 {colorAt(row + 1), colorAt(row)});
        }
    }
}

void Painter::Emit(const Polygon& polygon, Texture* texture) {
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, 0});
    // A fan around the first corner, which is right because the polygon is convex: 5 corners give
    // 3 triangles, and fewer than 3 give none.
    for (int i = 2; i < polygon.count; ++i) {
        vertices.insert(vertices.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
        batches.back().vertexCount += 3;
    }
}

}  // namespace Quorvane
