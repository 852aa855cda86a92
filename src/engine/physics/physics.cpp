/*
 * Each query checks its numbers first, then moves the colliders to where their objects stand, and
 * only then searches the Bullet world through the filter. Refused input therefore costs no update
 * and simply finds nothing.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/queries.h"

namespace Quorvane::Physics {
namespace {

btCollisionWorld& SyncedWorld() {
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.FollowObjects();
    return world.Bullet();
}

auto Accepting(const Filter& filter) {
    // The filter is captured by reference, so the result must not outlive the query that made it.
    return [&filter](const Proxy& proxy) { return filter.Accepts(proxy.collider); };
}

template <class Visit>
void VisitSphere(Vec3 centre, float radius, const Filter& filter, Visit visit) {
    // Written as a negation so that a radius that is not a number is refused as well.
    if (!IsSound(centre) || !(radius > 0)) return;
    btSphereShape sphere(std::min(radius, kFarthest));
    VisitOverlaps(SyncedWorld(), sphere, centre, Accepting(filter), visit);
}

}  // namespace

bool Filter::Accepts(const Collider& collider) const {
    const Object& object = collider.GetObject();
    return layers.Has(object.layer) && (triggers || !collider.IsTrigger()) && !(except && object.IsWithin(*except));
}

std::optional<Hit> CastRay(const Ray& ray, float reach, const Filter& filter) {
    // A reach of zero or less makes both ends equal, which CastLine answers with no hit.
    return CastLine(ray.origin, ray.At(std::clamp(reach, 0.f, kFarthest)), filter);
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, const Filter& filter) {
    if (!IsSound(from) || !IsSound(to) || from == to) return std::nullopt;
    return NearestOnLine(SyncedWorld(), from, to, Accepting(filter));
}

std::optional<Hit> CastSphere(Vec3 from, Vec3 to, float radius, const Filter& filter) {
    if (!IsSound(from) || !IsSound(to) || from == to || !(radius > 0 && radius < kFarthest)) return std::nullopt;
    return NearestOnSweep(SyncedWorld(), from, to, radius, Accepting(filter));
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, const Filter& filter) {
    std::vector<const Proxy*> found;
    VisitSphere(centre, radius, filter, [&](const Proxy& proxy, const Hit&) {
        // Only the last entry is compared, so this counts on repeats of one collider arriving in a
        // row.
        if (found.empty() || found.back() != &proxy) found.push_back(&proxy);
    });
    // Serials are handed out in rising order, so sorting by them puts the oldest first.
    std::ranges::sort(found, {}, &Proxy::serial);

    std::vector<Collider*> colliders;
    for (const Proxy* proxy : found) colliders.push_back(&proxy->collider);
    return colliders;
}

bool AnyInSphere(Vec3 centre, float radius, const Filter& filter) {
    bool found = false;
    VisitSphere(centre, radius, filter, [&](const Proxy&, const Hit&) { found = true; });
    return found;
}

void SeparateLayers(int layer, LayerMask others) {
    Service<PhysicsWorld>().SeparateLayers(layer, others);
}

}  // namespace Quorvane::Physics
