#pragma once

#include "engine/physics/rigid_body.h"

namespace Quorvane {

// Pulls the body on its object and a point on another body towards each other.
class SpringJoint final : public Component {
public:
    Handle<RigidBody> connectedBody;
    Vec3 connectedAnchor{};  // local to the connected body
    // Newtons for each metre, and for each metre a second. Infinity makes the joint stiff.
    float spring = 10;
    float damper = 0.2f;

    void OnFixedStep() override;
};

}  // namespace Quorvane
