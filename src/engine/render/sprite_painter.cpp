/*
 * Uploads the sorted quads afresh for each draw and draws them with indices that were made once
 * for the largest batch. It relies on the caller for blending and depth state, and on the order
 * from far to near that `SpriteBatch::Finish` gives.
 */
#include "engine/render/sprite_painter.h"

#include "engine/render/vertex_layout.h"

namespace Quorvane {
namespace {

using Corner = SpriteBatch::Corner;

// The highest index is 4096 * 4 - 1 = 16383, which 16 bits hold.
constexpr std::size_t kMostQuads = 4096;

std::vector<std::uint16_t> QuadIndices() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    return indices;
}

}  // namespace

SpritePainter::SpritePainter() {
    vertexArray = MakeVertexArray(buffers);
    Fill(GL_ELEMENT_ARRAY_BUFFER, QuadIndices(), GL_STATIC_DRAW);
    DescribeAttribute<Corner>(0, 3, offsetof(Corner, position));
    DescribeAttribute<Corner>(1, 2, offsetof(Corner, uv));
    DescribeAttribute<Corner>(2, 4, offsetof(Corner, colour));
}

SpritePainter::~SpritePainter() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
}

void SpritePainter::Draw(std::span<const SpriteBatch::Quad> quads) {
    if (quads.empty()) return;
    // The nearest are at the end, so the tail is what to keep.
    quads = quads.last(std::min(quads.size(), kMostQuads));
    shader.Use();
    atlas.Bind();
    glBindVertexArray(vertexArray);
    // A vertex array remembers its index buffer but not this binding, which `Fill` writes to.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    Fill(GL_ARRAY_BUFFER, quads, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    Service<DrawCounts>().Add(quads.size() * 6);
}

}  // namespace Quorvane
