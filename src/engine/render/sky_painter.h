#pragma once

#include "engine/render/scene_view.h"

namespace Quorvane {

// Fills what is still empty with a dome whose vertices carry the sky's colours, which leaves the pixels nothing to do.
class SkyPainter {
public:
    SkyPainter();
    SkyPainter(const SkyPainter&) = delete;
    ~SkyPainter();

    void Draw() const;

private:
    SceneShader shader{"sky"};
    unsigned vertexArray = 0;
    unsigned buffers[2]{};
    int indexCount = 0;
};

}  // namespace Quorvane
