/*
 * Ties a mesh to the scene: to its bones by name, and to world bounds that are worked out again
 * only when the object's pose version changes.
 */
#include "engine/render/mesh_renderer.h"

namespace Quorvane {

bool MeshRenderer::BindTo(const Object& skeleton) {
    bones.clear();
    // A missing bone keeps its slot, so that bones[i] still pairs with mesh.bones[i].
    for (const Mesh::Bone& bone : mesh.bones) bones.emplace_back(skeleton.Find(bone.name));
    return std::ranges::all_of(bones, [](const Object* bone) { return bone != nullptr; });
}

const Bounds& MeshRenderer::WorldBounds() const {
    const std::uint32_t version = GetObject().PoseVersion();
    if (std::exchange(boundsVersion, version) != version)
        worldBounds = mesh.bounds.Transformed(GetObject().WorldMatrix());
    return worldBounds;
}

Bounds CombinedBounds(const Object& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
    return bounds;
}

}  // namespace Quorvane
