#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace Quorvane {

// Gives each piece of a canopy, such as one clump of a tree's crown, the sphere around it. Pieces are found by the
// corners that their triangles share, or that lie on the same point.
void MarkCanopy(std::span<Vertex> vertices, std::span<const std::uint32_t> triangles);

}  // namespace Quorvane
