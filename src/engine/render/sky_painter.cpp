/*
 * Builds a sphere of directions around the eye once, as rings of triangles, and draws it with the
 * sky shader. The constructor leaves the vertex and index buffers filled and recorded in the
 * vertex array, so drawing only binds and issues one call. It sets no depth or culling state
 * itself and takes what the caller has set.
 */
#include "engine/render/sky_painter.h"

#include "engine/render/vertex_layout.h"

namespace Quorvane {
namespace {

constexpr int kSectors = 48;
// In degrees, closest together just above the horizon, as colours are only blended between the
// rings there.
constexpr float kElevations[] = {-90, -30, 0, 2, 4, 7, 10, 14, 18, 23, 28, 34, 41, 49, 58, 70, 90};

}  // namespace

SkyPainter::SkyPainter() {
    std::vector<Vec3> directions;
    std::vector<std::uint16_t> indices;
    for (const float elevation : kElevations) {
        const int ring = static_cast<int>(directions.size());
        for (int sector = 0; sector < kSectors; ++sector) {
            directions.push_back(Euler(-elevation, 360.f * static_cast<float>(sector) / kSectors, 0) * kForward);
            // The last sector joins the first: for sector 47, `next` is the ring's sector 0.
            const int here = ring + sector, next = ring + (sector + 1) % kSectors;
            // The lowest ring has none below it to join. The other 16 give 16 * 48 * 6 = 4608
            // indices to 816 vertices, well within 16 bits.
            if (ring == 0) continue;
            for (const int index : {here, next, next - kSectors, here, next - kSectors, here - kSectors}) {
                indices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
    indexCount = static_cast<int>(indices.size());
    vertexArray = MakeVertexArray(buffers);
    Fill(GL_ARRAY_BUFFER, directions, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    // This records the array buffer that is bound now, so it must follow `MakeVertexArray`.
    DescribeAttribute<Vec3>(0, 3, 0);
}

SkyPainter::~SkyPainter() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
}

void SkyPainter::Draw() const {
    shader.Use();
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    Service<DrawCounts>().Add(indexCount);
}

}  // namespace Quorvane
