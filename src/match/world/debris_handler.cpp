#include "match/world/debris_handler.h"

#include "engine/physics/collider.h"
#include "engine/render/model_instance.h"
#include "engine/scene/tweens.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {

Template DebrisHandler::Recipe() {
    return {kPoolTag, [](Object& debris) {
                debris.layer = Layers::kDebris;
                const Model& model = LoadAsset<Model>("models/items/debris.glb");
                for (const Model::Node& node : model.nodes) {
                    Object& chunk = AddModelPart(debris, model.path, node.name).GetObject();
                    chunk.SetLocalPosition(node.pose.position);
                    chunk.Add<BoxCollider>(node.extras["size"].As<Vec3>()).bounciness = 0.25f;
                    chunk.Add<RigidBody>().angularDrag = 0.8f;
                }
                debris.Add<DebrisHandler>();
            }};
}

void DebrisHandler::OnWake() {
    for (Object* child : GetObject().Children()) {
        children.push_back({child, child->LocalPosition(), child->LocalRotation(), child->Get<RigidBody>()});
    }
}

void DebrisHandler::OnEnable() {
    Tweens::Kill(GetObject());
    for (const Child& child : children) {
        if (child.body) child.body->SetKinematic(false);
    }
}

void DebrisHandler::OnDisable() {
    for (const Child& child : children) {
        if (child.body) child.body->SetKinematic(true);
        if (!child.object) continue;
        child.object->SetLocalPosition(child.initialPosition);
        child.object->SetLocalRotation(child.initialRotation);
    }
}

}  // namespace Quorvane::Vantrel
