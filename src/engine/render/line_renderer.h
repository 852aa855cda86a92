#pragma once

#include "base/color.h"
#include "engine/scene/roster.h"

namespace Quorvane {

// A smooth ribbon through points, which always faces the camera.
class LineRenderer final : public Listed<LineRenderer> {
public:
    std::vector<Vec3> points;
    bool local = false;  // the points are in its object's frame, not the world's
    bool loop = false;
    float width = 0.08f;
    Color startColour = kWhite;
    Color endColour = kWhite;
    float glow = 0;  // from 0, paint, to 1, light that is added
};

}  // namespace Quorvane
