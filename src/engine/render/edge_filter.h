#pragma once

#include "engine/render/framebuffer.h"
#include "engine/render/shader.h"

namespace Quorvane {

// Smooths a finished picture's edges by blurring along them. It stands in for multisampling on a CPU renderer, where
// that would triple the work of a frame.
class EdgeFilter {
public:
    static bool SuitsRenderer();

    // `source` has no samples. Leaves `target` bound.
    void Apply(const Framebuffer& source, const Surface& target) const;

private:
    Shader shader{"edges"};
    int pixelSize = shader.Uniform("pixelSize");
};

}  // namespace Quorvane
