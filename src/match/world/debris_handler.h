#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/bounds.h"
#include "engine/scene/template.h"

namespace Quorvane::Vantrel {

// Lets its object's children fall when it is shown, and puts them back together when it is hidden.
class DebrisHandler final : public Component {
public:
    static constexpr const char* kPoolTag = "Debris";

    // A cube of chunks, 1 m across and centred on its object.
    static Template Recipe();

    // Hides `target` and puts a heap from the pool in its place, at `share` of its size. Empty without a pool.
    static Object* Replace(Object& target, float share);
    static void ScaleObjectToSize(const Object& target, Object& objectToScale, float share);
    // Logs an error for an object without meshes.
    static Bounds GetCombinedBounds(const Object& object);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Child {
        Handle<Object> object;
        Vec3 initialPosition;
        Quat initialRotation;
        Handle<RigidBody> body;
    };

    std::vector<Child> children;
};

}  // namespace Quorvane::Vantrel
