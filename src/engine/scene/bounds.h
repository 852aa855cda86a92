/*
 * Boxes along the axes, kept as two opposite corners, and rays. The empty box has its corners
 * inside out at the float limits, so the first point added replaces both without a special case.
 */
#pragma once

#include <limits>

#include "base/math.h"

namespace Quorvane {

// A box along the axes. It starts empty, and an empty one has no size and lies at the origin.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    float DistanceTo(Vec3 point) const { return Length(glm::max(glm::max(min - point, point - max), Vec3(0))); }

    void Add(Vec3 point) { Add({point, point}); }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    Bounds Transformed(const Mat4& matrix) const {
        // Going on would overflow `max - min` to infinity, with NaN wherever the matrix holds a
        // zero.
        if (IsEmpty()) return *this;
        Vec3 size{0};
        // Each matrix axis adds its absolute reach: a 4 by 2 by 2 box turned 90 degrees about z
        // becomes 2 by 4 by 2.
        for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * (max[axis] - min[axis]);
        return Around(Vec3(matrix * Vec4(Centre(), 1)), size);
    }
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + Normalized(direction) * distance; }
};

}  // namespace Quorvane
