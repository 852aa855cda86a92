#pragma once

#include "base/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Quorvane::Vantrel {

// Reports the first thing that a projectile touches, and may hurt it too.
class DamageOnCollision final : public Component, public ContactListener {
public:
    void OnTouch(const Contact& contact) override { DealDamage(contact.other.GetObject()); }
    void DealDamage(Object& other);
    // Lets it report once more.
    void Rearm() { debounce = false; }

    bool dealDirectDamage = false;
    float damage = 5;
    bool causeKnockback = true;
    float knockbackAmount = 10;
    Signal<Object&, DamageOnCollision&> onCollisionEvent;

private:
    void OnStart() override;
    void OnDisable() override;
    void Hurt(Object& other) const;

    bool debounce = false;
};

// Passes on what the particles of its object hit.
class ProjectileParticle final : public Component {
public:
    Signal<const Physics::Hit&> onCollisionEvent;

private:
    void OnStart() override;
    void OnDisable() override { onCollisionEvent.Clear(); }
};

}  // namespace Quorvane::Vantrel
