#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/bounds.h"
#include "engine/scene/layers.h"

// Questions to the current device's physical world. They see every collider where its object stands now, and find
// nothing when a number is not finite.
namespace Quorvane::Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kFarthest = 2000;  // no cast reaches farther

struct Filter {
    LayerMask layers = kAllLayers;
    const Object* except = nullptr;  // with everything under it
    bool triggers = false;

    bool Accepts(const Collider& collider) const;
};

struct Hit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

// The nearest hit. A ray does not hit a box, sphere or capsule that it starts in.
std::optional<Hit> CastRay(const Ray& ray, float reach = kFarthest, const Filter& filter = {});
std::optional<Hit> CastLine(Vec3 from, Vec3 to, const Filter& filter = {});
// `distance` is how far the sphere's centre got.
std::optional<Hit> CastSphere(Vec3 from, Vec3 to, float radius, const Filter& filter = {});

// Each collider once, oldest first.
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, const Filter& filter = {});
bool AnyInSphere(Vec3 centre, float radius, const Filter& filter = {});

// Colliders on `layer` and on any of `others` pass through each other. Set it before they are made.
void SeparateLayers(int layer, LayerMask others);

}  // namespace Quorvane::Physics
