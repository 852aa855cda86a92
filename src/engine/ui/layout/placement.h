#pragma once

#include "engine/ui/geometry.h"

namespace Quorvane {

// Points of a box, as shares of its size.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

// In place of a length: all that the parent has, or in a row or column an equal share of what is left.
inline constexpr float kFill = 1e9f;
// In place of a length: just what the box's own text or layout needs.
inline constexpr float kFit = 2e9f;

// Where a box lies in its parent. The default fills it.
struct Placement {
    Vec2 anchorMin{0}, anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 position{0};  // of the pivot, from its place between the anchors
    Vec2 size{0};      // beyond the span of the anchors; or `kFit`
    bool floating = false;

    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    // The same, but placed by its anchors even in a row, column or grid.
    Placement Floating() const {
        Placement copy = *this;
        copy.floating = true;
        return copy;
    }
};

// The box's `anchor` point lies at `offset` from the same point of its parent. Y is up.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
    Placement placement{anchor, anchor, anchor, offset, size};
    for (int axis : {0, 1}) {
        if (size[axis] != kFill) continue;
        placement.anchorMin[axis] = placement.size[axis] = 0;
        placement.anchorMax[axis] = 1;
    }
    return placement;
}

// For a child of a row or column; anywhere else it is centred.
inline Placement Sized(float width, float height) {
    return At(Anchor::kCenter, {0, 0}, {width, height});
}

inline Placement Fill(Insets insets = {}) {
    return {.position = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f,
            .size = -Vec2(insets.left + insets.right, insets.bottom + insets.top)};
}

}  // namespace Quorvane
