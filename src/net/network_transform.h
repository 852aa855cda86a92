#pragma once

#include "net/networked.h"
#include "net/pose_track.h"
#include "net/session_clock.h"

namespace Quorvane {

// Makes the other peers' copies of its object follow the owner's: in the world's frame on the root of a networked
// object, in the parent's below it. While it moves, poses are sent that may be lost; where it comes to rest is a
// property, so every peer ends up agreeing. A copy that is moved by another peer goes back after a second.
class NetworkTransform : public NetworkBehaviour {
public:
    // Ahead of whatever looks at the object.
    static constexpr int kExecutionOrder = -40;

    // A longer step within one tick is shown as a jump, in metres.
    float snapDistance = 5;

    // How fast the copy is being moved, in metres a second. Zero on the owner.
    Vec3 ShownVelocity() const { return track.Velocity(); }

    void OnSpawned() override;
    void OnAuthorityGained() override;
    void OnFrame() override;

private:
    void OnNetworkTick() override;
    void OnSample(std::string_view payload) override;
    void OnRestChanged();
    void UndoLocalMove();

    NetworkPose Pose() const;
    void Show(const NetworkPose& pose);

    Networked<TimedPose> rest{this, {}, &NetworkTransform::OnRestChanged};
    const SessionClock* clock = nullptr;
    bool isRoot = true;
    std::uint32_t knownVersion = 0;

    // On the owner.
    NetworkPose sent;
    bool isMoving = false;

    // On the others.
    PoseTrack track;
    std::optional<double> displacedAt;
};

}  // namespace Quorvane
