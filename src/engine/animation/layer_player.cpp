/*
 * Plays one animator layer as a stack of playbacks, of which the last is the current state and
 * fades in over the rest. Advance first moves the layer's weight, then lets the conditions push a
 * new playback, then moves them all on. LayOver mixes the stack in the scratch poses and lays the
 * result over the pose from below, changing the layer's bones alone.
 */
#include "engine/animation/layer_player.h"

namespace Quorvane {
namespace {

using State = AnimatorGraph::State;

constexpr float kWeightPerSecond = 6;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kLeastTrue = 0.1f;  // a number counts as set from this size

}  // namespace

bool LayerPlayer::CrossFade(std::string_view stateName, float seconds) {
    const auto state = std::ranges::find(layer.states, stateName, &State::name);
    if (state == layer.states.end()) return false;
    playbacks.emplace_back(&*state, seconds);
    forced = true;
    return true;
}

void LayerPlayer::Advance(float seconds, std::span<const float> parameters,
                          std::vector<const AnimationEvent*>& events) {
    weight = begun ? MoveTowards(weight, wantedWeight, kWeightPerSecond * seconds) : wantedWeight;
    if (begun && weight == 0) return;

    // Must come before `begun` is set, so that the first state appears at once instead of fading
    // in.
    FollowConditions(parameters);
    begun = true;
    // Only the newest playback raises events. Once the second one is fully present it hides the
    // first, which is dropped.
    for (Playback& playback : playbacks)
        playback.Advance(seconds, parameters, &playback == &playbacks.back() ? &events : nullptr);
    while (playbacks.size() > 1 && playbacks[1].Presence() >= 1) playbacks.erase(playbacks.begin());
}

// A state played by name stays until the conditions choose anew, or until it ends, unless it holds its last pose.
void LayerPlayer::FollowConditions(std::span<const float> parameters) {
    const auto found =
        std::ranges::find_if(layer.states, [&](const State& state) { return MayPlay(state, parameters); });
    const State* choice = found == layer.states.end() ? nullptr : &*found;
    // Before the first Advance nothing counts as changed, so a state played by name beforehand is
    // kept.
    const bool changed = std::exchange(chosen, choice) != choice && begun;
    if (forced && !changed && (Current()->holds || !playbacks.back().HasEnded())) return;

    forced = false;
    if (choice != Current()) playbacks.emplace_back(choice, !begun ? 0 : choice ? choice->fade : kFadeOutSeconds);
}

bool LayerPlayer::MayPlay(const State& state, std::span<const float> parameters) const {
    const auto holds = [&](const auto& test) {
        return (std::abs(parameters[test.parameter]) > kLeastTrue) == test.wanted;
    };
    if (!state.when || !std::ranges::all_of(*state.when, holds)) return false;
    if (state.after.empty()) return true;
    // A state with `after` is entered only from those it names, then goes on until its clip ends.
    if (&state == Current()) return !playbacks.back().HasEnded();
    return Current() && std::ranges::count(state.after, Current()->name) > 0;
}

void LayerPlayer::LayOver(std::span<LocalPose> pose, std::span<LocalPose> scratch) const {
    if (weight == 0 || (playbacks.size() <= 1 && !Current())) return;
    const std::span own = scratch.first(pose.size()), next = scratch.last(pose.size());
    std::ranges::copy(pose, own.begin());
    for (const Playback& playback : playbacks) {
        // Each playback starts from the pose beneath. With presences 1 and 0.25 the bones end at
        // 0.75 of the first and 0.25 of the second.
        std::ranges::copy(pose, next.begin());
        playback.Sample(next);
        for (const std::size_t bone : layer.bones) own[bone] = Mix(own[bone], next[bone], playback.Presence());
    }
    for (const std::size_t bone : layer.bones)
        pose[bone] = Mix(pose[bone], own[bone], glm::smoothstep(0.f, 1.f, weight));
}

}  // namespace Quorvane
