/*
 * Runs animators: in each frame the system advances the layers of those that are running, poses
 * their bones if that is due, and then sends the events that came up. `unposed` ties these steps
 * together: advancing, bending and finding bones raise it, and posing sets it back to 0, so an
 * unchanged pose is not worked out twice. A second pass just before drawing poses what is still
 * stale.
 */
#include "engine/animation/animator.h"

#include "engine/render/audience.h"

namespace Quorvane {
namespace {

constexpr float kUnwatchedInterval = 0.3f;
constexpr float kInstant = 1e-6f;  // enough of a lag to make a pose stale

}  // namespace

// Runs a device's animators.
class AnimatorSystem final : public Tracked {
public:
    AnimatorSystem() {
        App::Current().During(Phase::Animate).Connect(this, &AnimatorSystem::Advance);
        // Catches what changed after the Animate phase, such as a bone that was bent since.
        Service<Audience>().onAboutToDraw.Connect(this,
                                                  [] { std::ranges::for_each(Animator::Running(), &Animator::Pose); });
    }

private:
    // An event's listener may show and hide animators.
    void Advance() {
        const bool watched = Service<Audience>().IsWatching();
        // Walks a copy, since the running list may change under the loop. An animator hidden by an
        // earlier one's listener is still in the copy, hence the second check.
        due = Animator::Running();
        for (Animator* animator : due) {
            if (animator->IsRunning()) animator->Advance(Time().deltaTime, watched);
        }
    }

    std::vector<Animator*> due;
};

// For 20 animated nodes `poses` has 60 entries: 20 for the result and 40 as working space for the
// layers.
Animator::Animator(const std::string& graphPath)
    : graph(LoadAsset<AnimatorGraph>(graphPath)),
      parameters(graph.parameters.size()),
      layers(graph.layers.begin(), graph.layers.end()),
      poses(graph.model.animatedNodes.size() * 3) {}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const auto index = ParameterNamed(parameter)) parameters[*index] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto index = ParameterNamed(parameter);
    return index ? parameters[*index] : 0;
}

void Animator::CopyParameters(const Animator& other) {
    // Goes by name, because the other graph may order its parameters differently.
    for (std::size_t i = 0; i < other.parameters.size(); ++i) SetFloat(other.graph.parameters[i], other.parameters[i]);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    for (LayerPlayer& layer : layers) {
        // Layers are asked from the bottom up and the first to accept ends the search.
        if (layer.CrossFade(state, seconds)) return;
    }
    LogUnknown(state);
}

bool Animator::IsPlaying(std::string_view state) const {
    return std::ranges::any_of(layers,
                               [&](const auto& layer) { return layer.Current() && layer.Current()->name == state; });
}

void Animator::SetRigWeight(std::string_view rig, float weight) {
    if (const auto index = LayerNamed(rig)) layers[*index].wantedWeight = Clamp01(weight);
}

float Animator::RigWeight(std::string_view rig) const {
    const auto index = LayerNamed(rig);
    // The weight that was asked for, which easing may not have reached yet.
    return index ? layers[*index].wantedWeight : 0;
}

void Animator::Bend(std::string_view bone, Quat rotation) {
    if (IsFinite(rotation)) bends[std::string(bone)] = rotation;
    unposed += kInstant;
}

void Animator::FindBones() {
    bones.clear();
    // A node without an object still takes a place, so that `bones[i]` keeps matching
    // `animatedNodes[i]`; `Pose` skips it.
    for (const int node : graph.model.animatedNodes) bones.emplace_back(GetObject().Find(graph.model.nodes[node].name));
    // Above `kUnwatchedInterval`, so the next advance poses the new bones even when nobody
    // watches.
    unposed = 1;
}

void Animator::Pose() {
    if (bones.empty() || std::exchange(unposed, 0) == 0) return;
    const std::span pose = std::span(poses).first(bones.size());
    // Starting from the model's own pose keeps bones that no layer moves from holding leftovers of
    // the last frame.
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = graph.model.nodes[graph.model.animatedNodes[i]].pose;
    for (const LayerPlayer& layer : layers) layer.LayOver(pose, std::span(poses).subspan(pose.size()));

    for (std::size_t i = 0; i < pose.size(); ++i) {
        Object* bone = bones[i];
        if (!bone) continue;
        bone->SetLocalPosition(pose[i].position);
        bone->SetLocalRotation(pose[i].rotation);
        bone->SetLocalScale(pose[i].scale);
        if (const auto bend = bends.find(bone->name); bend != bends.end()) {
            // Changes the bend from this object's frame to the world's and puts it on top of the
            // bone's rotation. That rotation was set afresh just above, so bends do not pile up
            // from frame to frame.
            const Quat frame = GetObject().Rotation();
            bone->SetRotation(frame * bend->second * Inverse(frame) * bone->Rotation());
        }
    }
}

void Animator::OnWake() {
    Service<AnimatorSystem>();
    FindBones();
}

void Animator::Advance(float seconds, bool watched) {
    events.clear();
    for (LayerPlayer& layer : layers) layer.Advance(seconds, parameters, events);
    // Even a frame of no length counts as an instant, so the pose is renewed when time stands
    // still.
    unposed += std::max(seconds, kInstant);
    // Unwatched frames of 0.125 s reach 0.375 on the third, which is the one that poses.
    if (watched || keepPosed || unposed >= kUnwatchedInterval) Pose();
    for (const AnimationEvent* event : events) onEvent.Emit(event->name);
}

std::optional<std::size_t> Animator::ParameterNamed(std::string_view name) const {
    const auto index = graph.FindParameter(name);
    if (!index) LogUnknown(name);
    return index;
}

std::optional<std::size_t> Animator::LayerNamed(std::string_view name) const {
    const auto found = std::ranges::find(graph.layers, name, &AnimatorGraph::Layer::name);
    if (found != graph.layers.end()) return found - graph.layers.begin();
    LogUnknown(name);
    return std::nullopt;
}

void Animator::LogUnknown(std::string_view name) const {
    LogWarning("The animator of {} has no \"{}\"", GetObject().name, name);
}

}  // namespace Quorvane
