/*
 * On the owner, each tick compares the pose with the last one sent, sends samples while they
 * differ, and writes `rest` once they agree. On the other peers samples and `rest` feed one track,
 * which is played back every frame. Show() notes the pose version that it causes, so any other
 * version means that something else moved the object.
 */
#include "net/network_transform.h"

#include "net/network_world.h"

namespace Quorvane {
namespace {

constexpr double kLocalMoveSeconds = 1;
// A pose that claims to be from further ahead would block all later ones.
constexpr double kMostAhead = 2;

// Within a millimetre and about a twentieth of a degree.
bool IsClose(const NetworkPose& a, const NetworkPose& b) {
    // A quaternion and its negative are the same rotation, so the signs are matched first. The
    // length is then about half the angle: 5e-4 stands for 0.001 radians.
    const Quat alike = glm::dot(a.rotation, b.rotation) < 0 ? -b.rotation : b.rotation;
    return Distance(a.position, b.position) < 1e-3f && glm::length(a.rotation - alike) < 5e-4f;
}

}  // namespace

void NetworkTransform::OnSpawned() {
    clock = &Service<NetworkWorld>().clock;
    // Set before the first Show() or Pose(), which choose their frame by it.
    isRoot = &Find({Id().object, 1})->GetObject() == &GetObject();
    if (rest->milliseconds > 0) Show(rest->pose);
    sent = Pose();
    track.Reset({rest->milliseconds, sent});
}

// The last owner may have left in mid-movement, so the pose is sent again.
void NetworkTransform::OnAuthorityGained() {
    Show(sent = track.Newest());
    track.Reset({0, sent});
    // Gets the next tick past its version check. If the object is still by then, that tick writes
    // `rest`.
    isMoving = true;
}

void NetworkTransform::OnFrame() {
    if (!clock || !IsSpawned() || HasStateAuthority()) return;
    if (!track.IsPlaying()) return UndoLocalMove();
    if (const auto pose = track.Play(clock->Seconds(), snapDistance)) Show(*pose);
}

void NetworkTransform::OnNetworkTick() {
    const std::uint32_t version = GetObject().PoseVersion();
    if (std::exchange(knownVersion, version) == version && !isMoving) return;

    const TimedPose now{static_cast<std::uint32_t>(Relay::Milliseconds(clock->Seconds())), Pose()};
    // Measured from the last pose sent, so slow drift adds up: at 0.4 mm a tick, the third tick
    // finds 1.2 mm and sends.
    const bool wasMoving = std::exchange(isMoving, !IsClose(now.pose, sent));
    if (isMoving) SendSample(Relay::Encode(now));
    if (!isMoving && wasMoving) rest = now;
    if (isMoving || wasMoving) sent = now.pose;
}

void NetworkTransform::OnSample(std::string_view payload) {
    TimedPose sample;
    if (!Relay::Decode(payload, sample) || sample.Seconds() > clock->Seconds() + kMostAhead) return;
    track.Add(sample, clock->Seconds(), true);
}

void NetworkTransform::OnRestChanged() {
    // A rest pose may arrive long after its time, so it must not sway the playback delay.
    if (!HasStateAuthority()) track.Add(rest, clock->Seconds(), false);
}

void NetworkTransform::UndoLocalMove() {
    // Only the first foreign move starts the wait; further ones do not prolong it.
    if (!displacedAt && GetObject().PoseVersion() != knownVersion) displacedAt = clock->Seconds();
    if (displacedAt && clock->Seconds() >= *displacedAt + kLocalMoveSeconds) Show(track.Newest());
}

NetworkPose NetworkTransform::Pose() const {
    const Object& object = GetObject();
    if (isRoot) return {object.Position(), object.Rotation()};
    return {object.LocalPosition(), object.LocalRotation()};
}

void NetworkTransform::Show(const NetworkPose& pose) {
    Object& object = GetObject();
    if (isRoot) {
        object.SetPose(pose.position, pose.rotation);
    } else {
        object.SetLocalPosition(pose.position);
        object.SetLocalRotation(pose.rotation);
    }
    knownVersion = object.PoseVersion();
    displacedAt.reset();
}

}  // namespace Quorvane
