#pragma once

#include <array>

#include "engine/physics/contact_book.h"
#include "engine/physics/physics.h"
#include "engine/scene/app.h"

namespace Quorvane {

// Private to this folder: a device's Bullet world. A step in which nothing is awake or was moved costs almost nothing.
class PhysicsWorld final : public Tracked, private btOverlapFilterCallback {
public:
    PhysicsWorld();

    btDiscreteDynamicsWorld& Bullet() { return world; }

    std::uint32_t Add(Proxy& proxy);  // gives its serial number
    void Remove(Proxy& proxy);
    void FollowObjects();

    void SeparateLayers(int layer, LayerMask others);
    // By their layers, and by what each ignores.
    bool MayMeet(const Collider& a, const Collider& b) const;

    ContactBook contacts;

private:
    void Step();
    void NoteContacts();
    void StopAtFirstObstacle(Proxy& proxy);
    void ShowPoses();
    void RememberShownPoses();
    bool MayTouch(const Proxy& a, const Proxy& b) const;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Proxy*> proxies;
    std::array<LayerMask, 32> separated{};
    std::uint32_t nextSerial = 0;
};

}  // namespace Quorvane
