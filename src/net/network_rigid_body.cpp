#include "net/network_rigid_body.h"

namespace Quorvane {

Vec3 NetworkRigidBody::Velocity() const {
    return body && HasStateAuthority() ? body->Velocity() : ShownVelocity();
}

// An object of the scene is spawned again after a host migration, perhaps with another owner.
void NetworkRigidBody::OnSpawned() {
    NetworkTransform::OnSpawned();
    if (!body && (body = GetObject().Get<RigidBody>())) isKinematicWhenOwned = body->IsKinematic();
    if (body) body->SetKinematic(isKinematicWhenOwned || !HasStateAuthority());
}

void NetworkRigidBody::OnAuthorityGained() {
    NetworkTransform::OnAuthorityGained();
    if (body) body->SetKinematic(isKinematicWhenOwned);
}

}  // namespace Quorvane
