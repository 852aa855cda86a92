/*
 * Blends single bone poses and samples a clip's evenly spaced frames into a whole pose.
 */
#include "engine/animation/clip.h"

namespace Quorvane {

LocalPose Mix(const LocalPose& from, const LocalPose& to, float share) {
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    const float toward = glm::dot(from.rotation, to.rotation) < 0 ? -share : share;
    return {glm::mix(from.position, to.position, share),
            glm::normalize(from.rotation * (1 - share) + to.rotation * toward), glm::mix(from.scale, to.scale, share)};
}

void AnimationClip::MixInto(std::span<LocalPose> pose, float phase, float share) const {
    if (pose.empty()) return;
    // Frames lie one after another, and there must be at least two. With 30 entries for 10 bones
    // there are 2 spans, and phase 0.75 gives place 1.5, halfway from frame 1 to 2.
    const std::size_t spans = frames.size() / pose.size() - 1;
    const float place = Clamp01(phase) * static_cast<float>(spans);
    // Phase 1 stays in the last span, so the later frame is never past the end.
    const std::size_t frame = std::min(static_cast<std::size_t>(place), spans - 1);
    const LocalPose* earlier = &frames[frame * pose.size()];
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const LocalPose sample = Mix(earlier[i], earlier[i + pose.size()], place - static_cast<float>(frame));
        pose[i] = share < 1 ? Mix(pose[i], sample, share) : sample;
    }
}

}  // namespace Quorvane
