/*
 * Flies a shot on each peer and ends it when its time is up or it is lost. Launch stores the
 * weapon and the velocity as networked values and sets the body off; OnSpawned does the same from
 * those values on a peer that receives them. From then on physics moves the object, while
 * OnLateFrame only places and turns its look.
 */
#include "match/combat/projectiles/projectile.h"

#include "engine/audio/mixer.h"
#include "match/combat/weapons/weapon.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kLostDepth = -25;  // under every map
constexpr double kBounceInterval = 0.25;
constexpr float kDrawnFromMuzzle = 6;  // metres over which the look closes on the true path

}  // namespace

void Projectile::Launch(Weapon& from, Vec3 startVelocity) {
    weapon = &from;
    velocity = startVelocity;
    SetOff();
}

void Projectile::SetOff() {
    // Without a weapon there is no bearer to ignore, so nothing starts; Launch names one and calls
    // this again.
    if (!weapon.Get()) return;
    GetObject().Get<Collider>()->Ignore(*weapon->bearer);
    GetObject().Get<RigidBody>()->SetVelocity(velocity);
    lastPosition = launchedAt = GetObject().Position();
    if (weapon->nozzle && !weapon->weaponData->fireTowardsNozzel)
        muzzleOffset = weapon->nozzle->Position() - launchedAt;
    PlayTrail(trail, *look);
}

void Projectile::OnTouch(const Contact& contact) {
    if (!HasStateAuthority()) {
        GetObject().Get<RigidBody>()->SetKinematic(true);
        look->SetActive(false);
    } else if (!bounceSound.empty() && Time().time >= quietUntil) {
        quietUntil = Time().time + kBounceInterval;
        RPCBounce(contact.point);
    }
}

void Projectile::Bounce(Vec3 point) {
    PlayEffectLook({.particles = "effects/dust.json", .sound = bounceSound, .scale = 0.5f}, point);
}

void Projectile::OnLateFrame() {
    const Vec3 position = GetObject().Position();
    const Vec3 step = position - std::exchange(lastPosition, position);
    if (bounceSound.empty() && Length(step) > 0.01f) look->SetRotation(LookRotation(step));
    // 1.5 metres out the share is 1 - 1.5 / 6 = 0.75 of the offset; from 6 metres on it is 0.
    const float share = std::max(0.f, 1 - Distance(position, launchedAt) / kDrawnFromMuzzle);
    // The offset is in the world's frame and a local position is not, hence the inverse rotation.
    look->SetLocalPosition(Inverse(GetObject().Rotation()) * muzzleOffset * share);
    if (position.y < kLostDepth && HasStateAuthority()) GetObject().Destroy();
}

void DestroyNetworkObjectAfterTime::OnStart() {
    if (HasStateAuthority()) After(lifetime, [this] { DestroyNetworkObject(); });
}

void DestroyNetworkObjectAfterTime::DestroyNetworkObject() {
    // Set before the effect is spawned, so that a second call, such as the timer's after an
    // earlier end, neither explodes nor despawns again.
    if (std::exchange(isDestroyed, true)) return;
    Explode();
    GetObject().Get<NetworkObject>()->Despawn();
}

void RotateObjectAboutYAxis::OnFrame() {
    GetObject().SetLocalRotation(GetObject().LocalRotation() * Euler(0, rotationSpeed * Time().deltaTime, 0));
}

}  // namespace Quorvane::Vantrel
