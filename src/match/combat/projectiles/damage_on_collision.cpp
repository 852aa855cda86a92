/*
 * Reports one touch per arming, whether a collider or a particle made it. DealDamage takes the
 * first, hurts the target if asked to, then tells the listeners, and ignores the rest until Rearm.
 */
#include "match/combat/projectiles/damage_on_collision.h"

#include "engine/render/particle_system.h"
#include "match/camera/firing_camera.h"
#include "match/combat/health/health_module.h"

namespace Quorvane::Vantrel {

void DamageOnCollision::OnStart() {
    if (auto* sync = CameraNetworkSync::instance()) sync->AssignFollowTargetLocally(GetObject());
    if (auto* particles = GetObject().Get<ParticleSystem>())
        particles->onHit.Connect(this, [this](const Physics::Hit& hit) { DealDamage(hit.collider->GetObject()); });
}

void DamageOnCollision::OnDisable() {
    onCollisionEvent.Clear();
    Rearm();
}

void DamageOnCollision::DealDamage(Object& other) {
    // The flag is set before anything else happens, so a contact caused by the damage or by a
    // listener is dropped. A listener can call Rearm to let the next touch count.
    if (std::exchange(debounce, true)) return;
    if (dealDirectDamage) Hurt(other);
    onCollisionEvent.Emit(other, *this);
}

// Every peer's copy makes the contact, but only one may deal the damage.
void DamageOnCollision::Hurt(Object& other) const {
    const auto* shot = GetObject().Get<NetworkObject>();
    HealthModule* health = HealthModule::Behind(other);
    // A shot with no network object exists on this device alone, so it may always hurt.
    if (!health || (shot && !shot->HasStateAuthority())) return;
    health->DamageBy(damage, RaceState::none);
    if (causeKnockback) health->KnockBackPart(other, GetObject().Position(), knockbackAmount);
}

void ProjectileParticle::OnStart() {
    if (auto* particles = GetObject().Get<ParticleSystem>())
        particles->onHit.Connect(this, [this](const Physics::Hit& hit) { onCollisionEvent.Emit(hit); });
}

}  // namespace Quorvane::Vantrel
