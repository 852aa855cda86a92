#pragma once

#include "engine/render/shader.h"
#include "engine/ui/paint/painter.h"

namespace Quorvane {

// Draws canvases into the bound framebuffer. It sets all the GL state that it needs, and leaves blending and the depth
// test off and depth writes on.
class UiRenderer {
public:
    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    ~UiRenderer();

    // Laying out is apart from drawing, so that it can run while the world's last pixels are being drawn.
    void PaintScreenCanvases();
    void SubmitScreenCanvases(Int2 size);
    // Those on the layers of `layerMask`, far to near, hidden by the depth that is there.
    void DrawWorldCanvases(const Mat4& viewProjection, std::uint32_t layerMask);

    // Sums, for whoever measures a frame to read and reset.
    int drawCalls = 0;
    int triangles = 0;
    double paintSeconds = 0;  // laying out and painting, without the driver's time

private:
    void Paint(std::span<Canvas* const> canvases);
    void Submit(const Mat4& toClip, bool depthTest);

    Shader shader{"ui"};
    int toClipUniform = shader.Uniform("toClip");
    unsigned vertexArray = 0, buffer = 0;
    Painter painter;
    std::vector<Canvas*> chosen;
};

}  // namespace Quorvane
