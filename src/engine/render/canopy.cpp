/*
 * Finds the connected pieces among the triangles by union-find and writes a bounding sphere, in
 * whole decimetres, to each piece's vertices. The passes depend on their order: all joining must
 * be done before a leader can stand for its piece, and all corners must be in the bounds before
 * distances from their centre mean anything.
 */
#include "engine/render/canopy.h"

#include <numeric>
#include <unordered_map>

namespace Quorvane {
namespace {

constexpr float kPerMetre = 10;  // the sphere is kept in decimetres

// The factors keep points apart that have the same coordinates in another order.
struct PointHash {
    std::size_t operator()(Vec3 point) const {
        return std::hash<float>()(point.x) ^ std::hash<float>()(point.y) * 31 ^ std::hash<float>()(point.z) * 961;
    }
};

class Pieces {
public:
    explicit Pieces(std::size_t count) : leaders(count) { std::iota(leaders.begin(), leaders.end(), 0); }

    // Each step also links a vertex to its leader's leader, which shortens the way for later
    // calls.
    std::uint32_t Leader(std::uint32_t vertex) {
        while (leaders[vertex] != vertex) vertex = leaders[vertex] = leaders[leaders[vertex]];
        return vertex;
    }

    void Join(std::uint32_t a, std::uint32_t b) { leaders[Leader(a)] = Leader(b); }

private:
    std::vector<std::uint32_t> leaders;
};

}  // namespace

void MarkCanopy(Mesh& mesh, std::span<const std::uint32_t> triangles) {
    std::vector<Vertex>& vertices = mesh.vertices;
    Pieces pieces(vertices.size());
    std::unordered_map<Vec3, std::uint32_t, PointHash> firstAt;
    for (const std::uint32_t corner : triangles) {
        // The first corner seen at a point stands for that point, and later ones join it. This
        // connects triangles whose vertices differ only in other data, such as normals.
        pieces.Join(corner, firstAt.try_emplace(vertices[corner].position, corner).first->second);
    }
    // An incomplete triangle at the end is ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        pieces.Join(triangles[i], triangles[i + 1]);
        pieces.Join(triangles[i], triangles[i + 2]);
    }

    struct Piece {
        Bounds bounds;
        float radius = 0;
    };
    std::unordered_map<std::uint32_t, Piece> found;
    for (const std::uint32_t corner : triangles) found[pieces.Leader(corner)].bounds.Add(vertices[corner].position);
    for (const std::uint32_t corner : triangles) {
        Piece& piece = found[pieces.Leader(corner)];
        piece.radius = std::max(piece.radius, Distance(vertices[corner].position, piece.bounds.Centre()));
    }

    // Rounding moves the centre by less than a decimetre, which the radius makes up for.
    constexpr float kLargest = std::numeric_limits<std::int16_t>::max() - 2;
    for (const std::uint32_t corner : triangles) {
        const Piece& piece = found[pieces.Leader(corner)];
        // A centre at 1.26 m becomes 13, and a radius of 0.52 m becomes 6 + 1 = 7. Rounding shifts
        // each axis by at most half a decimetre, so the centre by at most 0.87.
        const Vec4 sphere(glm::round(piece.bounds.Centre() * kPerMetre), std::ceil(piece.radius * kPerMetre) + 1);
        // A piece beyond what the numbers hold keeps no sphere, and so stays as it is.
        if (glm::any(glm::greaterThanEqual(glm::abs(sphere), Vec4(kLargest)))) continue;
        vertices[corner].canopy = glm::i16vec4(sphere);
        const Vec4 metres = sphere / kPerMetre;
        // Built from the rounded sphere that the vertices hold, not from the exact bounds.
        mesh.canopyReach.Add(Bounds::Around(Vec3(metres), Vec3(metres.w * 2)));
    }
}

}  // namespace Quorvane
