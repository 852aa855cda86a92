#pragma once

#include "engine/animation/animator_graph.h"

namespace Quorvane {

// One run through a state. The clips of a blend keep in step, and at the pace that keeps the feet from sliding.
class Playback {
public:
    // Without a state it shows what lies beneath.
    Playback(const AnimatorGraph::State* state, float fadeSeconds) : state(state), fadeSeconds(fadeSeconds) {}

    // Adds the events that it passes to `events`, if that is given.
    void Advance(float seconds, std::span<const float> parameters, std::vector<const AnimationEvent*>* events);
    void Sample(std::span<LocalPose> pose) const;

    bool HasEnded() const { return state && !state->motions[0].clip->loops && phase >= 1; }
    float Presence() const { return fadeSeconds > 0 ? glm::smoothstep(0.f, fadeSeconds, elapsed) : 1; }

    const AnimatorGraph::State* state;

private:
    void Steer(Vec2 wanted, float seconds);
    float Weight(const AnimatorGraph::Motion& motion) const;

    float fadeSeconds;
    float elapsed = 0;
    float phase = 0;
    Vec2 blend{};
};

}  // namespace Quorvane
