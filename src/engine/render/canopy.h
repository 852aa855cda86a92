#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace Quorvane {

// Metres from the eye to the sphere around a piece of canopy, within which the piece shrinks.
constexpr float kCanopyFade = 3;

// Gives each piece of canopy among a mesh's `triangles`, such as one clump of a tree's crown, the sphere around it.
// Pieces are found by the corners that their triangles share, or that lie on the same point.
void MarkCanopy(Mesh& mesh, std::span<const std::uint32_t> triangles);

}  // namespace Quorvane
