#pragma once

#include "engine/animation/playback.h"

namespace Quorvane {

// An animator's layer at work: it chooses its state and fades from one to the next.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimatorGraph::Layer& layer) : layer(layer), wantedWeight(layer.weight) {}

    // False when it has no such state.
    bool CrossFade(std::string_view stateName, float seconds);
    void Advance(float seconds, std::span<const float> parameters, std::vector<const AnimationEvent*>& events);
    // `scratch` is room for two more poses.
    void LayOver(std::span<LocalPose> pose, std::span<LocalPose> scratch) const;

    const AnimatorGraph::State* Current() const { return playbacks.empty() ? nullptr : playbacks.back().state; }

    const AnimatorGraph::Layer& layer;
    float wantedWeight;

private:
    void FollowConditions(std::span<const float> parameters);
    bool MayPlay(const AnimatorGraph::State& state, std::span<const float> parameters) const;

    std::vector<Playback> playbacks;  // each fades in over those before it
    const AnimatorGraph::State* chosen = nullptr;
    float weight = layer.weight;
    bool begun = false;
    bool forced = false;
};

}  // namespace Quorvane
