/*
 * Swaps an object for a pooled heap of loose chunks, and gets the heap ready for its next use. The
 * recipe builds the heap from the model's nodes, and waking records how the chunks fit together.
 * Showing the heap hands the chunks to physics, and hiding it freezes them and restores the
 * recorded poses.
 */
#include "match/world/debris_handler.h"

#include "engine/physics/collider.h"
#include "engine/render/model_instance.h"
#include "engine/scene/tweens.h"
#include "kit/pools/object_pooler.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {

Template DebrisHandler::Recipe() {
    return {kPoolTag, [](Object& debris) {
                debris.layer = Layers::kDebris;
                const Model& model = LoadAsset<Model>("models/items/debris.glb");
                for (const Model::Node& node : model.nodes) {
                    Object& chunk = AddModelPart(debris, model.path, node.name).GetObject();
                    chunk.SetLocalPosition(node.pose.position);
                    // The collider is sized from the node's own "size" entry, so each node of the
                    // model must carry one.
                    chunk.Add<BoxCollider>(node.extras["size"].As<Vec3>()).bounciness = 0.25f;
                    chunk.Add<RigidBody>().angularDrag = 0.8f;
                }
                // Added last, because `OnWake` records only the children that exist by then.
                debris.Add<DebrisHandler>();
            }};
}

Object* DebrisHandler::Replace(Object& target, float share) {
    LogInfo("Object aimed at: {}", target.name);
    ObjectPooler* pooler = ObjectPooler::Instance();
    Object* debris = pooler ? pooler->SpawnFromPool(kPoolTag, target.Position(), kNoRotation) : nullptr;
    if (debris) ScaleObjectToSize(target, *debris, share);
    // The target goes even when no heap could be had.
    target.SetActive(false);
    return debris;
}

void DebrisHandler::ScaleObjectToSize(const Object& target, Object& objectToScale, float share) {
    // The floor of 0.01 on each axis keeps the division below from meeting a zero, as with a flat
    // object or one without meshes.
    const auto sizeOf = [](const Object& object) { return glm::max(GetCombinedBounds(object).Size(), 0.01f); };
    // The present scale is a factor because a reused heap still has its last one. A heap at scale
    // 0.5 measures 0.5 m; for a 2 m target at full share, 2 / 0.5 * 1 * 0.5 gives scale 2.
    objectToScale.SetLocalScale(sizeOf(target) / sizeOf(objectToScale) * share * objectToScale.LocalScale());
}

Bounds DebrisHandler::GetCombinedBounds(const Object& object) {
    const Bounds bounds = CombinedBounds(object);
    if (bounds.IsEmpty()) LogError("No renderers found in object: {}", object.name);
    return bounds;
}

void DebrisHandler::OnWake() {
    for (Object* child : GetObject().Children()) {
        children.push_back({child, child->LocalPosition(), child->LocalRotation(), child->Get<RigidBody>()});
    }
}

void DebrisHandler::OnEnable() {
    // Ends any tween still running on the heap from an earlier use.
    Tweens::Kill(GetObject());
    for (const Child& child : children) {
        if (child.body) child.body->SetKinematic(false);
    }
}

void DebrisHandler::OnDisable() {
    for (const Child& child : children) {
        // Frozen before it is moved, so that physics does not act on the chunk as it is put back.
        if (child.body) child.body->SetKinematic(true);
        if (!child.object) continue;
        child.object->SetLocalPosition(child.initialPosition);
        child.object->SetLocalRotation(child.initialRotation);
    }
}

}  // namespace Quorvane::Vantrel
