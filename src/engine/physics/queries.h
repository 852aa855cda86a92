/*
 * Asks Bullet for the nearest hit along a line or a sphere's sweep, and for everything a shape
 * overlaps, and gives the answers as Physics::Hit. Each query wraps a Bullet result callback in
 * Filtered, so `accept` sorts out candidates before their exact shapes are tested. Proxy::Of leads
 * from Bullet's objects back to colliders.
 */
#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/proxy.h"

// Private to this folder: Bullet's queries, over the proxies that `accept` gives true for.
namespace Quorvane {

// Replaces Bullet's own test of groups and masks, so `accept` alone decides.
template <class Callback, class Accept>
struct Filtered : Callback {
    template <class... Args>
    explicit Filtered(Accept accept, Args... args) : Callback(args...), accept(accept) {}

    bool needsCollision(btBroadphaseProxy* entry) const override { return accept(Proxy::Of(*entry)); }

    Accept accept;
};

template <class Accept>
std::optional<Physics::Hit> NearestOnLine(const btCollisionWorld& world, Vec3 from, Vec3 to, Accept accept) {
    // The callback needs the ends as well, to work out the hit point from the fraction.
    Filtered<btCollisionWorld::ClosestRayResultCallback, Accept> nearest(accept, ToBullet(from), ToBullet(to));
    world.rayTest(ToBullet(from), ToBullet(to), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return Physics::Hit{&Proxy::Of(*nearest.m_collisionObject).collider, FromBullet(nearest.m_hitPointWorld),
                        Normalized(FromBullet(nearest.m_hitNormalWorld)),
                        Distance(from, to) * nearest.m_closestHitFraction};
}

// The distance is how far the sphere's centre travels before it touches, not how far away the hit
// point is.
template <class Accept>
std::optional<Physics::Hit> NearestOnSweep(const btCollisionWorld& world, Vec3 from, Vec3 to, float radius,
                                           Accept accept) {
    const btSphereShape sphere(radius);
    Filtered<btCollisionWorld::ClosestConvexResultCallback, Accept> nearest(accept, ToBullet(from), ToBullet(to));
    world.convexSweepTest(&sphere, ToBullet(from, kNoRotation), ToBullet(to, kNoRotation), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return Physics::Hit{&Proxy::Of(*nearest.m_hitCollisionObject).collider, FromBullet(nearest.m_hitPointWorld),
                        FromBullet(nearest.m_hitNormalWorld), Distance(from, to) * nearest.m_closestHitFraction};
}

// Calls `visit(proxy, hit)` wherever `shape` reaches into a collider; the hit's distance is how deep.
template <class Accept, class Visit>
void VisitOverlaps(btCollisionWorld& world, btConvexShape& shape, Vec3 centre, Accept accept, Visit visit) {
    // Bullet reports single contact points, so one collider may be visited several times.
    struct Visitor final : Filtered<btCollisionWorld::ContactResultCallback, Accept> {
        Visitor(Accept accept, Visit visit) : Visitor::Filtered(accept), visit(visit) {}

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet also reports points that are close but do not touch yet, with a distance of
            // zero or more.
            if (point.getDistance() >= 0) return 0;
            // The probe may come as either side. The hit takes the point on the collider's
            // surface, and the normal is turned to point from the collider to the probe. A point
            // distance of -0.1 becomes a depth of 0.1.
            const bool probeIsA = a->getCollisionObject() == &probe;
            const Proxy& proxy = Proxy::Of(*(probeIsA ? b : a)->getCollisionObject());
            visit(proxy, {&proxy.collider, FromBullet(probeIsA ? point.m_positionWorldOnB : point.m_positionWorldOnA),
                          FromBullet(point.m_normalWorldOnB) * (probeIsA ? 1.f : -1.f), -point.getDistance()});
            return 0;
        }

        Visit visit;
        btCollisionObject probe;
    } visitor(accept, visit);

    // The probe never joins the world and has no user pointer, so Proxy::Of must not be asked
    // about it.
    visitor.probe.setCollisionShape(&shape);
    visitor.probe.setWorldTransform(ToBullet(centre, kNoRotation));
    world.contactTest(&visitor.probe, visitor);
}

}  // namespace Quorvane
