/*
 * Moves one state forward in time and mixes its clips into a pose. A blend state steers a 2D point
 * towards two parameters, and Weight turns that point into a share for each motion. Advance uses
 * the shares for pace, length and events, and Sample uses them to mix. The moving clips share one
 * phase from 0 to 1.
 */
#include "engine/animation/playback.h"

namespace Quorvane {
namespace {

using Motion = AnimatorGraph::Motion;

constexpr float kSteeringRate = 12;
constexpr float kFastestPace = 1.5f;

void CollectEvents(const AnimationClip& clip, float from, float to, std::vector<const AnimationEvent*>& events) {
    for (const AnimationEvent& event : clip.events) {
        // An event at the very end is pulled inside the clip. At exactly 1 it would fire again on
        // each frame after a clip without a loop had stopped there.
        const float at = std::min(event.time / clip.length, 0.9999f);
        // A step from 0.95 to 1.1 has wrapped, so an event at 0.05 is caught as 1.05.
        if ((from <= at && at < to) || (clip.loops && at + 1 < to)) events.push_back(&event);
    }
}

}  // namespace

void Playback::Advance(float seconds, std::span<const float> parameters, std::vector<const AnimationEvent*>* events) {
    // Comes before `elapsed` grows, because Steer takes zero as the sign to jump straight to the
    // parameters.
    if (state && state->blendParameters) {
        Steer({parameters[(*state->blendParameters)[0]], parameters[(*state->blendParameters)[1]]}, seconds);
    }
    elapsed += seconds;
    if (!state) return;

    const AnimationClip* leader = state->motions[0].clip;
    float heaviest = 0, moving = 0, length = 0;
    Vec2 walked{};
    for (const Motion& motion : state->motions) {
        const float weight = Weight(motion);
        if (weight > heaviest) std::tie(heaviest, leader) = std::pair(weight, motion.clip);
        moving += weight;
        length += weight * motion.clip->length;
        walked += weight * motion.at;
    }
    // Brings the clips' speed to that of the blend: at 5, with the fastest clip made for 4, the
    // pace is 1.25.
    const float pace = Length(walked) > 0.01f ? std::min(Length(blend) / Length(walked), kFastestPace) : 1;
    const float next = phase + seconds * pace / (moving > 0 ? length / moving : leader->length);
    if (events && (moving > 0.3f || !state->blendParameters)) CollectEvents(*leader, phase, next, *events);
    phase = leader->loops ? glm::fract(next) : std::min(next, 1.f);
}

void Playback::Sample(std::span<LocalPose> pose) const {
    if (!state) return;
    if (!state->blendParameters) return state->motions[0].clip->MixInto(pose, phase, 1);

    float total = 0;
    for (const Motion& motion : state->motions) {
        const float weight = Weight(motion);
        if (weight < 0.01f) continue;
        total += weight;
        // Dividing by the running total keeps the proportions: weights 0.5 and 0.25 go in at 1 and
        // 1/3, and a centre then takes 0.25, which leaves 0.5, 0.25 and 0.25.
        motion.clip->MixInto(pose, phase, weight / total);
    }
    const auto centre = std::ranges::find(state->motions, Vec2(0), &Motion::at);
    if (centre == state->motions.end() || total > 0.99f) return;
    centre->clip->MixInto(pose, glm::fract(elapsed / centre->clip->length), 1 - total);
}

void Playback::Steer(Vec2 wanted, float seconds) {
    const bool arrives = elapsed == 0 || Length(wanted - blend) < 0.01f;
    blend = arrives ? wanted : Lerp(blend, wanted, EaseShare(kSteeringRate, seconds));
}

// Its axis's share of the direction, times its share of the speed among its neighbours on that axis. The centre gets
// none here, and takes what is left.
float Playback::Weight(const Motion& motion) const {
    // Also turns away the centre and a blend of zero, either of which would divide by zero below.
    const float along = glm::dot(blend, motion.at);
    if (along <= 0) return 0;

    const float speed = Length(blend), own = Length(motion.at);
    float slower = 0, faster = std::numeric_limits<float>::max();
    for (const Motion& other : state->motions) {
        const float theirs = glm::dot(other.at, motion.at) / own;
        if (&other == &motion || theirs <= 0) continue;
        theirs < own ? slower = std::max(slower, theirs) : faster = std::min(faster, theirs);
    }
    // At speed 3 between clips at 2 and 4 on one axis, each gets 0.5. With none faster the weight
    // stays near full.
    const float bySpeed = speed < own ? InverseLerp(slower, own, speed) : 1 - InverseLerp(own, faster, speed);
    return bySpeed * along / own / (std::abs(blend.x) + std::abs(blend.y));
}

}  // namespace Quorvane
