#include "match/combat/weapons/shot_sight.h"

#include "match/combat/health/health_module.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kFar = 1000;  // metres to aim at when the crosshair shows the sky

// A figure or a prop is one thing, whichever of its colliders is touched.
bool IsOneThing(const Physics::Hit& a, const Physics::Hit& b) {
    const auto* health = a.collider->GetObject().GetInParent<HealthModule>();
    return a.collider == b.collider || (health && health == b.collider->GetObject().GetInParent<HealthModule>());
}

// A barrel that pokes through a wall does not fire from the far side of it.
Vec3 BarrelEnd(Vec3 shoulder, Vec3 muzzle, const Physics::Filter& solids) {
    return Physics::CastLine(shoulder, muzzle, solids) ? shoulder : muzzle;
}

}  // namespace

// Where the crosshair's line cannot be reached from the shoulder, the shot leaves the barrel instead, for the same
// point, and whatever then stands in its way is shown.
ShotSight ShotSight::Take(const Ray& crosshair, const Object& shooter, Vec3 shoulder, Vec3 muzzle, float radius) {
    const Physics::Filter solids{Layers::kSolid, &shooter};
    const float depth = std::max(0.f, glm::dot(muzzle - crosshair.origin, Normalized(crosshair.direction)));
    const Vec3 onLine = crosshair.At(depth);
    const bool reachesLine = !Physics::CastSphere(shoulder, onLine, radius, solids);

    ShotSight sight{reachesLine ? onLine : BarrelEnd(shoulder, muzzle, solids), crosshair.At(kFar), std::nullopt};
    const auto swept = Physics::CastSphere(onLine, sight.to, radius, solids);
    if (swept) sight.to = crosshair.At(depth + swept->distance);
    const auto met = reachesLine ? swept : Physics::CastSphere(sight.from, sight.to, radius, solids);
    const auto shown = Physics::CastRay(crosshair, kFar, solids);
    if (met && !(shown && IsOneThing(*met, *shown))) sight.blockedAt = met->point;
    return sight;
}

}  // namespace Quorvane::Vantrel
