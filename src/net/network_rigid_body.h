#pragma once

#include "engine/physics/rigid_body.h"
#include "net/network_transform.h"

namespace Quorvane {

// A `NetworkTransform` for an object with a `RigidBody`. Only the owner simulates the body: physics differs between
// processors, so the copies are kinematic and follow its pose.
class NetworkRigidBody final : public NetworkTransform {
public:
    // The body's on the owner, and that of the shown movement elsewhere.
    Vec3 Velocity() const;

    void OnSpawned() override;
    void OnAuthorityGained() override;

private:
    Handle<RigidBody> body;
    bool isKinematicWhenOwned = false;
};

}  // namespace Quorvane
