#pragma once

#include "engine/scene/singleton.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

// Has every peer's camera follow its own copy of a projectile.
class CameraNetworkSync final : public Singleton<CameraNetworkSync, NetworkBehaviour> {
public:
    void SyncedFiringSequence(Object* target);
    void AssignFollowTargetLocally(Object& target) { camFollowTransform = target; }
    void ClearFollowTargetLocally(const Object& target);

    Rpc<> RPCSyncedFiringSequence{this, From::Anyone, To::All, &CameraNetworkSync::AwaitProjectile};

    Handle<Object> camFollowTransform;

private:
    void OnWake() override { BecomeInstance(); }
    void AwaitProjectile();
    Routine FollowWhenHere();
};

// What the firing camera follows in place of a projectile: it keeps clear of what the shot hits, stays over the map,
// and lingers where the shot ended.
class ShotFocus final : public Component {
public:
    void Follow(Object& target, float yaw);

private:
    void OnLateFrame() override;

    Handle<Object> shot;
};

}  // namespace Quorvane::Vantrel
