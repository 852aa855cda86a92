/*
 * Builds trees of objects from loaded models. `AddNodes` makes one object for each node, and
 * `AddModel` and `AddScenery` then walk nodes and objects in step to add what each node asks for.
 * The top object carries a `ModelInstance`, through which `OutermostModel` and `ExtrasOf` find the
 * way back from an object to its model.
 */
#include "engine/render/model_instance.h"

#include <filesystem>

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/lighting.h"

namespace Quorvane {
namespace {

// The search trees of a model's mesh colliders, by node.
struct SceneryCollision {
    // The keys are addresses of the loaded model's own nodes, so a lookup has to use a node of
    // that same `Model`, not a copy of one.
    static SceneryCollision Load(Content& content, const std::string& path) {
        SceneryCollision collision;
        for (const Model::Node& node : content.Load<Model>(path).nodes) {
            if (node.extras.Or<std::string>("collider", "") != "mesh") continue;
            if (!node.mesh || node.mesh->Indices(Finish::Solid).empty())
                node.extras.Fail(node.name + " has no triangles");
            std::vector<Vec3> corners;
            // Spells out three corners for each triangle: a square of 4 vertices and 6 indices
            // gives 6 corners.
            for (const auto index : node.mesh->Indices(Finish::Solid))
                corners.push_back(node.mesh->vertices[index].position);
            collision.meshes.emplace(&node, corners);
        }
        return collision;
    }

    std::map<const Model::Node*, CollisionMesh> meshes;
};

// An object for each node, followed by the one that they all stand under.
std::vector<Object*> AddNodes(Object& parent, const Model& model) {
    // Named without folder and ending: "props/crate.glb" becomes "crate".
    Object& top = parent.AddChild(std::filesystem::path(model.path).stem());
    top.Add<ModelInstance>(model);
    std::vector<Object*> objects;
    for (const Model::Node& node : model.nodes) {
        // A parent is always earlier in the list, so its object already exists here.
        Object& object = (node.parent < 0 ? top : *objects[node.parent]).AddChild(node.name);
        object.SetLocalPosition(node.pose.position);
        object.SetLocalRotation(node.pose.rotation);
        object.SetLocalScale(node.pose.scale);
        objects.push_back(&object);
    }
    // Goes last so that `objects[i]` still belongs to `nodes[i]`; callers reach it with `back()`.
    objects.push_back(&top);
    return objects;
}

MeshRenderer& AddRenderer(Object& object, const Model& model, const Model::Node& node, const Object& skeleton) {
    if (!node.mesh) throw ContentError(model.path, node.name + " has no mesh");
    auto& renderer = object.Add<MeshRenderer>(*node.mesh);
    renderer.shadows = node.extras.Or("shadows", true);
    if (!renderer.BindTo(skeleton)) throw ContentError(model.path, node.name + " does not fit the skeleton");
    return renderer;
}

void AddCollider(Object& object, const Model& model, const Model::Node& node) {
    const auto shape = node.extras["collider"].As<std::string>();
    if (shape == "mesh") {
        // `Load` made an entry for each node whose collider is "mesh", so `at` finds this one.
        object.Add<MeshCollider>(LoadAsset<SceneryCollision>(model.path).meshes.at(&node));
    } else if (shape == "box") {
        object.Add<BoxCollider>(node.extras["size"].As<Vec3>()).SetTrigger(node.extras.Or("trigger", false));
    } else {
        node.extras["collider"].Fail("expected \"mesh\" or \"box\"");
    }
}

}  // namespace

Object& AddModel(Object& parent, const std::string& path) {
    const BuildScope build;
    const Model& model = LoadAsset<Model>(path);
    const std::vector<Object*> objects = AddNodes(parent, model);
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        if (model.nodes[i].mesh) AddRenderer(*objects[i], model, model.nodes[i], *objects.back());
    }
    return *objects.back();
}

MeshRenderer& AddModelPart(Object& parent, const std::string& path, std::string_view node) {
    const Model& model = LoadAsset<Model>(path);
    // Looked up before the child is added, so a wrong name throws while the tree is still
    // untouched. The part is bound to `parent`, whose bones it shares, and not to a skeleton of
    // its own.
    const Model::Node& part = model.GetNode(node);
    return AddRenderer(parent.AddChild(part.name), model, part, parent);
}

Object& AddScenery(Object& parent, const std::string& path) {
    const BuildScope build;
    const Model& model = LoadAsset<Model>(path);
    const std::vector<Object*> objects = AddNodes(parent, model);
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const Model::Node& node = model.nodes[i];
        Object& object = *objects[i];
        // Keeps the layer within 0 to 31, the bits of a mask: 33 would become 1.
        object.layer = node.extras.Or("layer", object.layer) & 31;
        object.tag = node.extras.Or<std::string>("tag", "");
        if (node.name == "Lighting") object.Add<Lighting>(node.extras);
        // A node with a collider is never drawn, even if it has a mesh, so collision shapes stay
        // out of sight.
        if (node.extras.Find("collider")) {
            AddCollider(object, model, node);
        } else if (node.mesh) {
            AddRenderer(object, model, node, *objects.back()).isScenery = true;
        }
    }
    return *objects.back();
}

const Object& OutermostModel(const Object& object) {
    const Object* top = &object;
    // Climbs to the root instead of stopping at the first match, because models can stand inside
    // models.
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (above->Get<ModelInstance>()) top = above;
    }
    return *top;
}

const DataField& ExtrasOf(const Object& object) {
    const auto* instance = object.GetInParent<ModelInstance>();
    if (!instance) throw ContentError(object.name, "not part of a model");
    // Goes by name, so an object has to keep the name that its node gave it.
    return instance->model.GetNode(object.name).extras;
}

}  // namespace Quorvane
