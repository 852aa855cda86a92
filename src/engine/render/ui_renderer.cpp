/*
 * Has the canvases painted into lists of triangles and sends those to GL, one draw call for each
 * batch. The screen's canvases take two calls, `PaintScreenCanvases` and then
 * `SubmitScreenCanvases`. Both kinds share one painter, so drawing world canvases between those
 * two would replace what was painted for the screen.
 */
#include "engine/render/ui_renderer.h"

#include <chrono>

#include "engine/render/vertex_layout.h"

namespace Quorvane {
namespace {

using Vertex = Painter::Vertex;

}  // namespace

UiRenderer::UiRenderer() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DescribeAttribute<Vertex>(0, 2, offsetof(Vertex, position));
    DescribeAttribute<Vertex>(1, 2, offsetof(Vertex, uv));
    DescribeAttribute<Vertex>(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void UiRenderer::PaintScreenCanvases() {
    chosen = Canvas::All();
    std::erase_if(chosen, [](const Canvas* canvas) { return canvas->space != Canvas::Space::Screen; });
    Paint(chosen);
}

void UiRenderer::SubmitScreenCanvases(Int2 size) {
    // Takes (0, 0) to the corner (-1, -1) and `size` to (1, 1): on a screen 800 wide, x = 400
    // lands on 0.
    Submit(Compose({-1, -1, 0}, kNoRotation, {2.f / Vec2(size), 1}), false);
}

void UiRenderer::DrawWorldCanvases(const Mat4& viewProjection, std::uint32_t layerMask) {
    chosen = Canvas::All();
    std::erase_if(chosen, [&](const Canvas* canvas) {
        // The shift binds tighter than the `&`: layer 3 passes with a mask of 8.
        return canvas->space != Canvas::Space::World || !(layerMask >> canvas->GetObject().layer & 1);
    });
    const auto depth = [&](const Canvas* canvas) { return (viewProjection * canvas->GetObject().WorldMatrix()[3]).z; };
    std::ranges::sort(chosen, std::greater(), depth);

    for (Canvas* canvas : chosen) {
        // One at a time, since each has a matrix of its own and the painter holds just one
        // painting.
        Paint({&canvas, 1});
        Submit(viewProjection * canvas->GetObject().WorldMatrix(), !canvas->alwaysOnTop);
    }
}

void UiRenderer::Paint(std::span<Canvas* const> canvases) {
    const auto start = std::chrono::steady_clock::now();
    glActiveTexture(GL_TEXTURE0);
    // Done once, outside the loop, because another attempt needs only the painting again.
    for (Canvas* canvas : canvases) canvas->Rebuild();

    // A full atlas is emptied of what earlier screens left, and grows if even that is not enough.
    for (int attempt = 0; attempt == 0 || (painter.atlas.IsFull() && attempt < 3); ++attempt) {
        if (attempt > 0) painter.atlas.Clear(attempt > 1);
        // What was painted before the atlas was emptied still points to the old places in it, so
        // each canvas is painted anew. After the third attempt the result is used as it is.
        painter.Clear();
        for (Canvas* canvas : canvases) painter.Paint(*canvas);
    }
    paintSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void UiRenderer::Submit(const Mat4& toClip, bool depthTest) {
    if (painter.vertices.empty()) return;
    shader.Use();
    glUniformMatrix4fv(toClipUniform, 1, GL_FALSE, &toClip[0][0]);
    depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    // Parts of a canvas lie over each other in the order they were painted, so they must not hide
    // one another by depth.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, painter.vertices.size() * sizeof(Vertex), painter.vertices.data(), GL_STREAM_DRAW);
    int first = 0;
    // Batches lie end to end in the one buffer: after one of 6 vertices the next starts at 6. At
    // the end `first` is the whole count.
    for (const Painter::Batch& batch : painter.batches) {
        batch.texture->Bind();
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
    }
    drawCalls += static_cast<int>(painter.batches.size());
    triangles += first / 3;

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace Quorvane
