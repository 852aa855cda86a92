#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/combat/network_effect.h"

namespace Quorvane::Vantrel {

class Weapon;

// The flight of a shot. Its launch is all that travels: each peer flies its own copy, which stops at the first thing
// that it touches and waits for the owner's word. One that bounces also needs a `NetworkRigidBody`.
class Projectile final : public NetworkBehaviour, public ContactListener {
public:
    void Launch(Weapon& from, Vec3 startVelocity);
    void OnSpawned() override { SetOff(); }
    void OnTouch(const Contact& contact) override;

    Object* look = nullptr;  // points along its path
    std::string trail;
    std::string bounceSound;  // empty for one that does not bounce

private:
    void SetOff();
    void Bounce(Vec3 point);
    void OnLateFrame() override;

    Rpc<Vec3> RPCBounce{this, From::StateAuthority, To::All, &Projectile::Bounce};
    Networked<Weapon*> weapon{this};
    Networked<Vec3> velocity{this};
    Vec3 lastPosition{};
    // A shot may leave from the crosshair's line rather than the muzzle; its look starts at the muzzle all the same,
    // and closes on the true path as it flies. In the world's frame.
    Vec3 launchedAt{}, muzzleOffset{};
    double quietUntil = 0;
};

// Ends a networked object after a while, with an effect.
class DestroyNetworkObjectAfterTime final : public NetworkBehaviour {
public:
    void DestroyNetworkObject();
    void Explode() const { SpawnEffect(onHitVFX, GetObject().Position()); }
    float ReturnLifetime() const { return lifetime; }

    Template onHitVFX;
    float lifetime = 5;

private:
    void OnStart() override;

    bool isDestroyed = false;
};

class RotateObjectAboutYAxis final : public Component {
public:
    float rotationSpeed = 90;  // degrees a second

private:
    void OnFrame() override;
};

class CurvedProjectile final : public Component {};

}  // namespace Quorvane::Vantrel
