#pragma once

#include "match/character/mover/third_person_controller.h"
#include "net/networking.h"

namespace Quorvane::Vantrel {

// Hands the input layer's record to the owner's mover, and writes the touch look into it.
class NetworkInputHandler final : public NetworkBehaviour {
public:
    explicit NetworkInputHandler(ThirdPersonController& mover) : mover(mover) {}

private:
    void OnStart() override;
    void OnFrame() override;

    ThirdPersonController& mover;
};

// Pitches its object, which the cameras follow and the weapons aim along.
class SyncCameraRotationY final : public NetworkBehaviour {
public:
    static constexpr float kHighest = -40, kLowest = 60;

    // Positive is down. Only for the owner. It stops at the limits.
    void Rotate(float lookDelta);
    float Pitch() const { return DeltaAngle(0, EulerAngles(GetObject().LocalRotation()).x); }
};

}  // namespace Quorvane::Vantrel
