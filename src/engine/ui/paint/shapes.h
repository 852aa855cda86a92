#pragma once

#include "engine/ui/paint/painter.h"

namespace Quorvane {

// In canvas units. A radius beyond half the shorter side gives a pill or a circle.
struct RoundedShape {
    float radius = 0;
    float outline = 0;  // above 0, only a line of this width inside the edge
    float blur = 0;     // how far the edge fades to either side
};

void PaintRounded(Painter& painter, const Rect& rect, const RoundedShape& shape, Tint tint);

void RoundCorners(Bitmap& bitmap, float radiusPixels);

}  // namespace Quorvane
