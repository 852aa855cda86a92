#pragma once

#include <optional>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Quorvane {

class PhysicsWorld;

// Private to this folder: a running collider's stand-in in Bullet's world. It carries poses and velocities both ways.
class Proxy {
public:
    explicit Proxy(Collider& collider);
    Proxy(const Proxy&) = delete;
    ~Proxy();

    static Proxy& Of(const Collider& collider) { return *collider.proxy; }
    static Proxy& Of(const btCollisionObject& object) { return *static_cast<Proxy*>(object.getUserPointer()); }
    static Proxy& Of(const btBroadphaseProxy& entry) {
        return Of(*static_cast<const btCollisionObject*>(entry.m_clientObject));
    }

    void Rebuild();
    void FollowObject() {
        if (object.PoseVersion() != knownVersion) TakePose();
    }
    void Wake();

    bool IsFree() const { return freeBody != nullptr; }
    bool IsAwake() const { return freeBody && !freeBody->asleep; }
    bool IsMobile() const { return mobile; }
    float Mass() const { return freeBody ? freeBody->mass : std::numeric_limits<float>::infinity(); }

    // False when it gives the step nothing to do.
    bool BeginStep();
    void EndStep();
    // Puts the object `fraction` of the way through the last step.
    void ShowPose(float fraction);
    void RememberShownPose();

    // Of the shape's centre.
    Vec3 Position() const { return FromBullet(native->getWorldTransform().getOrigin()); }
    Vec3 PositionBeforeStep() const { return before.position; }
    void PullBackTo(Vec3 position);
    float InnerRadius() const { return innerRadius; }

    Collider& collider;
    PhysicsWorld& world;
    const std::uint32_t serial;

private:
    struct Pose {
        Vec3 position{};
        Quat rotation = kNoRotation;
    };

    void Enter();
    void Leave();
    void FindRole();
    void TakePose();
    void HandOverMotion();
    Pose NativePose() const { return {Position(), FromBullet(native->getWorldTransform().getRotation())}; }
    Vec3 CentreOffset(Quat rotation) const { return rotation * (collider.Centre() * scale); }

    Object& object;
    RigidBody* freeBody = nullptr;
    std::shared_ptr<btCollisionShape> shape;
    std::optional<btRigidBody> native;  // empty while the object's pose is not finite
    Vec3 scale{1};
    float innerRadius = 0;
    Pose before;  // the shape's, when the last step began
    Pose shown;   // the object's, as last seen or set
    std::uint32_t knownVersion = 0;
    bool mobile = false;
    bool disturbed = false;
};

}  // namespace Quorvane
