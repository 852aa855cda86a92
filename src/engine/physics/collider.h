#pragma once

#include "engine/scene/object.h"

class btCollisionShape;

namespace Quorvane {

class CollisionMesh;
class Proxy;

// A shape that stands where its object does, and grows with it. Alone it is an obstacle that may be moved by hand;
// with a `RigidBody` on the same object it falls and bounces. Colliders above and below each other in the tree never
// touch.
class Collider : public Component {
public:
    static constexpr int kExecutionOrder = -1000;

    ~Collider() override;

    // A trigger stops nothing. It reports what enters it, if either of the two is on or under an object that has a
    // `RigidBody` or a `CharacterController`.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    Vec3 Centre() const { return centre; }  // local
    // Passes through every collider on or under `object`, as a shot does through whoever fired it.
    void Ignore(Object& object);
    bool Ignores(const Collider& other) const;

    // Two surfaces grip by the product of their frictions, and bounce by the greater bounciness (0..1).
    float friction = 0.8f;
    float bounciness = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Vec3 centre);

    // Has the world take a changed shape or role.
    void Rebuild();
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;

    Vec3 centre;

private:
    friend class Proxy;
    friend class RigidBody;

    std::unique_ptr<Proxy> proxy;
    std::vector<Handle<Object>> ignored;
    bool trigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {}) : Collider(centre), size(size) {}

    Vec3 Size() const { return size; }

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    Vec3 size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {}) : Collider(centre), radius(radius) {}

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    float radius;
};

// Upright; its height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 centre = {}) : Collider(centre), radius(radius), height(height) {}

    float Radius() const { return radius; }
    float Height() const { return height; }
    void Resize(float newHeight, Vec3 newCentre);

protected:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

private:
    float radius;
    float height;
};

// Scenery: it cannot fall and takes no scale. The mesh must outlive it.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(const CollisionMesh& mesh) : Collider({}), mesh(mesh) {}

private:
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

    const CollisionMesh& mesh;
};

struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;     // out of the other's surface
    bool isTrigger;  // one of the two is a trigger
};

// A component that derives from this too hears, after each fixed step, of the contacts of its object's colliders.
// Two solid colliders are in contact only if one of them is a free body.
class ContactListener {
public:
    virtual void OnTouch(const Contact&) {}
    // Not called when the contact ends because one of the two was hidden or destroyed.
    virtual void OnSeparate(const Contact&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Quorvane
