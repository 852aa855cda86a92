/*
 * Carries a shooting or throwing attack from the aim to the end of the turn. The base class starts
 * AttackRoutine, which fixes the sight, waits out the wind-up, and fires either separately spawned
 * projectiles or particles from one kept emitter. LaunchPoint and LaunchVelocity serve both the
 * shots and the previewed arc. A projectile's contact comes back through HandleRegularProjectiles,
 * which sets shotHasLanded and starts the end of the turn; PassTurnAfterMiss ends it when that
 * flag is still false once no shot is left.
 */
#include "match/combat/weapons/ranged_weapon.h"

#include "base/waits.h"
#include "engine/animation/animator.h"
#include "kit/pools/object_pooler.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/combat/projectiles/projectile.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

// Seconds from the contact to the end of the turn. With damageDelay at its default of 0.2, the
// blast comes 5.8 seconds before the turn ends.
constexpr float kDelayedTurnChangeDelay = 6;
constexpr float kEmptyHandSeconds = 3;

void DestroyShot(Object& shot) {
    if (auto* life = shot.Get<DestroyNetworkObjectAfterTime>()) life->DestroyNetworkObject();
}

}  // namespace

// A barrel that pokes through a wall does not fire from the far side of it.
Vec3 RangedWeapon::BarrelEnd() const {
    const Vec3 shoulder = GetObject().Parent()->Position(), muzzle = NozzleOrSelf().Position();
    return Physics::CastLine(shoulder, muzzle, {Layers::kSolid, bearer}) ? shoulder : muzzle;
}

// Without a camera, as on a device that nobody watches, the crosshair looks out along the weapon.
ShotSight RangedWeapon::Sight() const {
    const Camera* camera = Camera::Main();
    const Ray crosshair = camera ? camera->ViewportRay() : Ray{GetObject().Position(), GetObject().Forward()};
    const Vec3 shoulder = GetObject().Parent()->Position();
    return ShotSight::Take(crosshair, *bearer, shoulder, NozzleOrSelf().Position(), weaponData->shotRadius);
}

ShotSight RangedWeapon::CurrentSight() const {
    return takenSight ? *takenSight : Sight();
}

Vec3 RangedWeapon::LaunchPoint() const {
    return AimsAlongCrosshair() ? CurrentSight().from : BarrelEnd();
}

Vec3 RangedWeapon::LaunchVelocity() const {
    const ShotSight sight =
        AimsAlongCrosshair() ? CurrentSight() : ShotSight{NozzleOrSelf().Position(), GetObject().Position()};
    // The extra vector joins a direction of length 1 and the sum is not normalised again, so it
    // changes the speed too: (0, 0, 1) plus (0, 0.5, 0) at speed 20 gives (0, 10, 20), about 22.4
    // long.
    return (Normalized(sight.to - sight.from) + weaponData->extraForceInDirection) * weaponData->projectileSpeed;
}

// Asks the same two functions as FireProjectile, so a change to either moves the preview and the
// shot together. AttackRoutine switches it off.
void RangedWeapon::OnLateFrame() {
    if (showProjection && projection && predictionObject)
        projection->SimulateTrajectory(*predictionObject, LaunchPoint(), LaunchVelocity());
}

void RangedWeapon::PlayAttack() {
    Weapon::PlayAttack();
    if (!weaponData->recoilClip.empty()) animator->CrossFade(weaponData->recoilClip, 0.04f);
    if (weaponData->weaponType != WeaponType::Throwable) return;
    // Both timers count from this call: with a delayBeforeAttack of 0.5, the hand is empty from
    // 0.5 to 3 seconds.
    After(weaponData->delayBeforeAttack, [this] { model->SetActive(false); });
    After(kEmptyHandSeconds, [this] { model->SetActive(true); });
}

Routine RangedWeapon::AttackRoutine() {
    showProjection = shotHasLanded = false;
    shots.clear();
    if (AimsAlongCrosshair()) takenSight = Sight();
    co_await Seconds(animator->GetBool("Jump") ? weaponData->delayBeforeAttack_jump : weaponData->delayBeforeAttack);
    if (weaponData->projectileTemplate) {
        const auto burst = StartRoutine(projectileIsParticleSystem ? HandleParticleSystemProjectile() : FireBurst());
        E_ProjectileFired.Emit();
        co_await burst;
    }
    // Must wait for the burst, since each of its shots asks for the sight again through
    // LaunchPoint and LaunchVelocity.
    takenSight.reset();
    co_await PassTurnAfterMiss();
}

// The timer stands still from the shot on, so an attack that touches nothing must pass the turn itself.
Routine RangedWeapon::PassTurnAfterMiss() {
    // Without a projectile template nothing is in flight, and this goes straight on. Particle hits
    // leave the flag false, so with them the delay starts once the emitter has no particles left.
    co_await Until([this] { return shotHasLanded || !HasShotsInFlight(); });
    if (!shotHasLanded) co_await ChangeTurn(kTurnChangeDelay);
}

// Shots that are gone stay in the list as empty handles until the next attack clears it, hence a
// test of each entry rather than of the list's size.
bool RangedWeapon::HasShotsInFlight() const {
    return std::ranges::any_of(shots, [](const Object* shot) { return shot != nullptr; }) ||
           (storedProjectileParticle && !storedProjectileParticle->Particles().empty());
}

// The pause also follows the last shot: 3 bullets at 2 per second leave at 0, 0.5 and 1 second,
// and the burst ends at 1.5. A fractional count rounds up, so 2.5 fires 3.
Routine RangedWeapon::FireBurst() {
    for (float fired = 0; fired < weaponData->bulletsPerBurst; ++fired) {
        // ExecuteAttack and Attack have already given the first shot its sound and muzzle effect.
        if (fired > 0) {
            RPC_PlayAttackSFX();
            SpawnMuzzleEffect();
        }
        FireProjectile();
        co_await Seconds(1 / weaponData->fireRatePS);
    }
}

void RangedWeapon::FireProjectile() {
    if (!weaponData->projectileTemplate) return;
    const Vec3 velocity = LaunchVelocity();
    Object& shot = Spawn(weaponData->projectileTemplate, LaunchPoint(), LookRotation(velocity)).GetObject();
    auto* contact = shot.Get<DamageOnCollision>();
    // A projectile that cannot report contacts is not tracked, so PassTurnAfterMiss does not wait
    // for it.
    if (!contact) return;

    shots.emplace_back(shot);
    if (auto* flight = shot.Get<Projectile>()) flight->Launch(*this, weaponData->fireWithForce ? velocity : Vec3(0));
    contact->onCollisionEvent.Connect(this, &RangedWeapon::HandleRegularProjectiles);
    if (auto* rig = ThirdPersonCameraController::instance()) rig->SyncedFiringSequence(&shot);
}

void RangedWeapon::HandleRegularProjectiles(Object& target, DamageOnCollision& shot) {
    const ReactionType reaction = weaponData->reactionAfterHit;
    shotHasLanded = true;
    // Each contact starts a timer, but ChangeTurn lets only the first of an attack end the turn,
    // so a shot that flies on may touch several targets.
    StartRoutine(ChangeTurn(reaction == ReactionType::DelayedExplode ? kDelayedTurnChangeDelay : kTurnChangeDelay));
    switch (reaction) {
        case ReactionType::Explode:
            DestroyShot(shot.GetObject());
            return Explode(weaponData->damageRadius, shot.GetObject().Position());
        case ReactionType::DelayedExplode:
            StartRoutine(ExplodeAfterTime(weaponData->damageDelay, shot.GetObject()));
            return;
        case ReactionType::DamageDirect: DestroyShot(shot.GetObject()); [[fallthrough]];
        case ReactionType::DamageAndContinue: return DamageTarget(target, GetObject().Position());
    }
}

// One that runs out before its delay does explodes where it first touched.
Routine RangedWeapon::ExplodeAfterTime(float timeDelay, Handle<Object> shot) {
    Vec3 place = shot->Position();
    co_await Seconds(timeDelay);
    if (shot) {
        place = shot->Position();
        DestroyShot(*shot);
    }
    Explode(weaponData->damageRadius, place);
}

Routine RangedWeapon::HandleParticleSystemProjectile() {
    // Spawning is tried only while no emitter is kept. A template without a particle system fails
    // it and is fired as ordinary projectiles; nothing is kept then, so the next attack tries
    // again.
    if (!storedProjectileParticle && !TrySpawnNewProjectile()) {
        co_await FireBurst();
    } else if (auto* contact = storedProjectileParticle->GetObject().Get<DamageOnCollision>()) {
        contact->GetObject().SetPose(LaunchPoint(), LookRotation(LaunchVelocity()));
        contact->Rearm();
        // Connects only when no contact module was stored before. Connecting at each attack would
        // make one touch in the third attack hurt three times.
        if (!std::exchange(storedDamageModule, contact)) {
            contact->onCollisionEvent.Connect(
                this, [this](Object& target, DamageOnCollision&) { DamageTarget(target, GetObject().Position()); });
        }
        co_await FireParticleSystemBurst();
    }
}

bool RangedWeapon::TrySpawnNewProjectile() {
    NetworkObject& spawned = Spawn(weaponData->projectileTemplate, LaunchPoint(), NozzleOrSelf().Rotation());
    storedProjectileParticle = spawned.Get<ParticleSystem>();
    if (!storedProjectileParticle) {
        spawned.Despawn();
        return false;
    }
    storedProjectileParticle->passesThrough = bearer;
    return true;
}

Routine RangedWeapon::FireParticleSystemBurst() {
    // The emitter is checked before each shot, because it may vanish during the pause.
    for (float fired = 0; fired < weaponData->bulletsPerBurst && storedProjectileParticle; ++fired) {
        storedProjectileParticle->Emit(1);
        co_await Seconds(1 / weaponData->fireRatePS);
    }
}

void RangedWeapon::SpawnStandardExplosion(const DamageOnCollision& shot) const {
    ObjectPooler* pools = ObjectPooler::instance();
    Object* explosion = pools ? pools->SpawnFromPool(kExplosionPoolTag, shot.GetObject().Position()) : nullptr;
    if (explosion) explosion->SetLocalScale(Vec3(weaponData->vfxScaleMultiplier));
}

void RangedWeapon::ApplyForceToProjectile(const DamageOnCollision& shot) const {
    auto* body = shot.GetObject().Get<RigidBody>();
    if (!body || !nozzle) return LogInfo("Nozzle not assigned");
    // Stops the body first, so that the push does not add to an earlier motion.
    body->SetVelocity({});
    body->AddForce(Normalized(nozzle->Position() - GetObject().Position()) * weaponData->projectileSpeed);
}

}  // namespace Quorvane::Vantrel
