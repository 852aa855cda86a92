/*
 * A collider has a proxy in the physics world only between OnEnable and OnDisable. Changes to its
 * role, size or ignored objects go through Rebuild, which does nothing while there is no proxy.
 * The MakeShape overrides turn the stored sizes and a scale into Bullet shapes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_mesh.h"
#include "engine/physics/proxy.h"

namespace Quorvane {

Collider::Collider(Vec3 centre) : centre(centre) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Rebuild();
}

void Collider::Ignore(Object& object) {
    std::erase_if(ignored, [&](const Object* known) { return !known || known == &object; });
    ignored.emplace_back(object);
    Rebuild();
}

bool Collider::Ignores(const Collider& other) const {
    const Object& stranger = other.GetObject();
    // This looks one way only, from this collider to the other, so a caller that wants either
    // side's wish asks both.
    return stranger.IsWithin(GetObject()) ||
           std::ranges::any_of(ignored, [&](const Object* object) { return object && stranger.IsWithin(*object); });
}

void Collider::OnEnable() {
    proxy = std::make_unique<Proxy>(*this);
}

void Collider::OnDisable() {
    proxy.reset();
}

void Collider::Rebuild() {
    if (proxy) proxy->Rebuild();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<btBoxShape>(ToBullet(size * scale / 2.f));
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A Bullet sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2,
    // 1) gives 1.
    return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Resize(float newHeight, Vec3 newCentre) {
    height = newHeight;
    centre = newCentre;
    Rebuild();
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Bullet's height leaves out the caps: 1.8 high with radius 0.4 gives 1.0.
    return std::make_unique<btCapsuleShape>(scaledRadius, std::max(height * scale.y - 2 * scaledRadius, 0.f));
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3) const {
    return mesh.Shape();
}

}  // namespace Quorvane
