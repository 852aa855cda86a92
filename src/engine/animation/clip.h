#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/math.h"

namespace Quorvane {

// A node's transform, relative to its parent.
struct LocalPose {
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

LocalPose Mix(const LocalPose& from, const LocalPose& to, float share);

struct AnimationEvent {
    float time = 0;
    std::string name;
};

// The motion of all the animated nodes of a model, as evenly spaced frames.
struct AnimationClip {
    // Moves `pose`, which has an entry for each of those nodes, `share` of the way to the clip's at `phase` (0..1).
    void MixInto(std::span<LocalPose> pose, float phase, float share) const;

    std::string name;
    float length = 0;  // seconds, above zero
    bool loops = false;
    std::vector<AnimationEvent> events;
    std::vector<LocalPose> frames;  // at least two whole poses
};

}  // namespace Quorvane
