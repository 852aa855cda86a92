#pragma once

#include "engine/render/particle_system.h"
#include "match/combat/projectiles/damage_on_collision.h"
#include "match/combat/projectiles/projection.h"
#include "match/combat/weapons/shot_sight.h"
#include "match/combat/weapons/weapon.h"

namespace Quorvane::Vantrel {

// A weapon that shoots or throws.
class RangedWeapon final : public Weapon {
public:
    static constexpr const char* kExplosionPoolTag = "Explosion_Floor";

    using Weapon::Weapon;

    // Where and how fast a shot would leave now.
    Vec3 LaunchPoint() const;
    Vec3 LaunchVelocity() const;
    // Whether it aims with the crosshair, rather than along its own axis.
    bool AimsAlongCrosshair() const { return !weaponData->fireTowardsNozzel; }
    // The path that a shot along the crosshair would take now.
    ShotSight Sight() const;

    Routine FireBurst();
    void FireProjectile();
    void HandleRegularProjectiles(Object& target, DamageOnCollision& shot);
    Routine ExplodeAfterTime(float timeDelay, Handle<Object> shot);

    // For a projectile template that is a particle system: one is spawned, and kept for all later attacks.
    Routine HandleParticleSystemProjectile();
    bool TrySpawnNewProjectile();
    Routine FireParticleSystemBurst();

    void SpawnStandardExplosion(const DamageOnCollision& shot) const;
    void ApplyForceToProjectile(const DamageOnCollision& shot) const;

    bool projectileIsParticleSystem = true;
    bool showProjection = false;
    Projection* projection = nullptr;
    PredictionObject* predictionObject = nullptr;
    Signal<> E_ProjectileFired;

private:
    Routine AttackRoutine() override;
    void PlayAttack() override;
    void OnLateFrame() override;
    Routine PassTurnAfterMiss();
    bool HasShotsInFlight() const;

    Vec3 BarrelEnd() const;
    ShotSight CurrentSight() const;

    // Fixed for the length of an attack, because the firing camera takes the view away.
    std::optional<ShotSight> takenSight;
    std::vector<Handle<Object>> shots;
    bool shotHasLanded = false;
    Handle<ParticleSystem> storedProjectileParticle;
    Handle<DamageOnCollision> storedDamageModule;
};

}  // namespace Quorvane::Vantrel
