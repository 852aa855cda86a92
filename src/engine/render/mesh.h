#pragma once

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/bounds.h"

namespace Quorvane {

// A file's materials are baked into the vertices, so that a mesh takes one draw for each finish.
struct Vertex {
    Vec3 position{};
    glm::i8vec4 normal{};   // the last is set on leaves
    glm::u16vec4 colour{};  // linear, with the opacity of glass
    glm::u8vec4 glow{};     // linear; the last is set where the team's colour goes
    glm::u8vec4 bones{};
    glm::u8vec4 weights{};  // heaviest first
    glm::i16vec4 canopy{};  // on a piece of canopy, the sphere around it in decimetres; elsewhere no radius
};

enum class Finish { Solid, Water, Glass };

// The soft light around something that glows.
struct Halo {
    Vec3 centre{};
    float radius = 0;
    Vec3 colour{};  // linear
};

struct Mesh {
    static constexpr std::size_t kMostBones = 32;

    struct Bone {
        std::string name;
        Mat4 fromMesh;    // into the bone's frame, at rest
        float reach = 0;  // in the bone's frame, to the farthest vertex that follows it; 0 if none does
    };

    const std::vector<std::uint32_t>& Indices(Finish finish) const { return indices[static_cast<std::size_t>(finish)]; }

    std::vector<Vertex> vertices;
    std::array<std::vector<std::uint32_t>, 3> indices;
    std::size_t twoSidedTriangles = 0;  // the last of the solid ones, such as leaves, are seen from both sides
    std::vector<Bone> bones;            // empty unless it is skinned
    std::vector<Halo> halos;
    Bounds bounds;
    Bounds canopyReach;  // around the spheres in `canopy`; empty if it has none
};

}  // namespace Quorvane
