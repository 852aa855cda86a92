#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

// Putting models on the object tree. Each function throws a `ContentError` when a file or a node is missing or wrong.
namespace Quorvane {

// Marks the top of a model's objects.
class ModelInstance final : public Component {
public:
    explicit ModelInstance(const Model& model) : model(model) {}

    const Model& model;
};

// The top of the outermost model that `object` is part of, such as the figure that holds a weapon; else itself.
const Object& OutermostModel(const Object& object);

// Adds a child named after the file, and under it an object for each node: reach bones, sockets and marks with `Find`.
Object& AddModel(Object& parent, const std::string& path);

// Adds one mesh of a file as a child named after its node. A skinned one follows the bones under `parent`.
MeshRenderer& AddModelPart(Object& parent, const std::string& path, std::string_view node);

// A model that stands still, with the `Lighting`, colliders, layers and tags that its nodes ask for (see
// art/README.md).
Object& AddScenery(Object& parent, const std::string& path);

// What the artist wrote on the node that `object` was made from, such as a camera mark's "fov".
const DataField& ExtrasOf(const Object& object);

}  // namespace Quorvane
