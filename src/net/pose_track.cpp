/*
 * Buffers timed poses and plays them a little behind the clock, so that there is usually a later
 * pose to blend towards. Add() adapts that delay to how late poses arrive, and Play() drops the
 * keys it has passed. Both read the ends of `keys`, which must therefore hold at least one.
 */
#include "net/pose_track.h"

#include "net/session_clock.h"

namespace Quorvane {
namespace {

constexpr double kTick = 1.0 / kTicksPerSecond;
// Enough in hand to bridge one lost pose.
constexpr double kCushion = 2.5 * kTick;
constexpr double kLongestDelay = 1;
constexpr double kPauseSeconds = 0.25;
constexpr std::size_t kMaxKeys = 64;

}  // namespace

void PoseTrack::Reset(const TimedPose& start) {
    keys.assign(1, {start.Seconds(), start.pose});
}

// After a pause the movement began a tick before its first pose, not when the last one was sent.
void PoseTrack::Add(const TimedPose& next, double now, bool isPunctual) {
    const double time = next.Seconds();
    // Keeps the keys in order of time; a pose that was overtaken is dropped.
    if (time < keys.back().time) return;
    const bool startsAnew = !IsPlaying() && time - keys.back().time > kPauseSeconds;
    // With the last key at 10 s and the next pose at 15 s, the blend would otherwise creep over
    // five seconds.
    if (startsAnew) keys.back().time = time - kTick;
    if (isPunctual) {
        const double seen = std::min(now - time, kLongestDelay) + kCushion;
        // A new movement takes the measured delay outright. Otherwise it grows faster than it
        // shrinks: from 0.2, seeing 0.3 gives 0.21, and seeing 0.1 gives 0.198.
        delay += (seen - delay) * (startsAnew ? 1 : seen > delay ? 0.1 : 0.02);
    }
    if (keys.size() == kMaxKeys) keys.erase(keys.begin());
    keys.push_back({time, next.pose});
}

std::optional<NetworkPose> PoseTrack::Play(double now, float snapDistance) {
    const double time = now - delay;
    if (!IsPlaying() || time < keys.front().time) return std::nullopt;
    bool hasPassedOne = false;
    for (; IsPlaying() && keys[1].time <= time; hasPassedOne = true) keys.erase(keys.begin());

    const Key& from = keys.front();
    // Written as a negation so that a NaN distance also counts as a jump. The pose then holds
    // until the next key is due.
    if (!IsPlaying() || !(Distance(from.pose.position, keys[1].pose.position) <= snapDistance)) {
        return hasPassedOne ? std::optional(from.pose) : std::nullopt;
    }
    // The loop has left `time` before the second key, so the divisor is positive. Keys at 1.0 and
    // 1.1 with a time of 1.025 give 0.25.
    const auto share = static_cast<float>((time - from.time) / (keys[1].time - from.time));
    return NetworkPose{Lerp(from.pose.position, keys[1].pose.position, share),
                       Slerp(from.pose.rotation, keys[1].pose.rotation, share)};
}

Vec3 PoseTrack::Velocity() const {
    // Two keys may share a time, which would divide by zero.
    if (!IsPlaying() || keys[1].time <= keys[0].time) return {};
    return (keys[1].pose.position - keys[0].pose.position) / static_cast<float>(keys[1].time - keys[0].time);
}

}  // namespace Quorvane
