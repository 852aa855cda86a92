#pragma once

#include "support/device.h"

namespace Quorvane::Testing {

// What the current device's main camera sees of one figure: drawn alone, light on black, without the interface.
class FigureMask {
public:
    FigureMask(Device& device, const Object& figure, Int2 size = {320, 180});

    // The share of the picture within `half` of `centre`, both in viewport units, that the figure covers.
    float Share(Vec2 centre = Vec2(0.5f), Vec2 half = Vec2(0.5f)) const;
    bool Covers(Vec2 point) const;  // in viewport units, from the bottom left

    Bitmap picture;
};

}  // namespace Quorvane::Testing
