#pragma once

#include "base/math.h"
#include "engine/platform/screen.h"

// The interface has X to the right and Y up, like the screen's pointer positions.
namespace Quorvane {

struct Rect {
    Vec2 min{0}, max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Inset(Insets by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Rect Intersected(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // The largest rectangle of the shape of `size` that fits in the middle.
    Rect Fitted(Vec2 size) const {
        size *= std::min(Size().x / size.x, Size().y / size.y);
        return FromSize(Center() - size * 0.5f, size);
    }

    bool operator==(const Rect&) const = default;
};

// A flat transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    // Not finite for a transform that flattens everything.
    Vec2 Undo(Vec2 point) const {
        point -= origin;
        return Vec2(point.x * y.y - point.y * y.x, point.y * x.x - point.x * x.y) / (x.x * y.y - x.y * y.x);
    }

    Rect Bounds(const Rect& rect) const {
        const Vec2 center = *this * rect.Center();
        const Vec2 reach = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
        return {center - reach, center + reach};
    }
};

}  // namespace Quorvane
