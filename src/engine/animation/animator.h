#pragma once

#include <span>

#include "engine/animation/layer_player.h"
#include "engine/scene/roster.h"

namespace Quorvane {

// Plays a graph on the bones under its object, which it finds by name. States and events always run. The bones are
// posed in every frame while the device is drawn or `keepPosed` is set, and otherwise only a few times a second.
// A parameter, state or rig that the graph does not have is logged and ignored.
class Animator final : public Listed<Animator> {
public:
    // Throws `ContentError`.
    explicit Animator(const std::string& graphPath);

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    void CopyParameters(const Animator& other);
    std::span<float> Parameters() { return parameters; }  // all of them, in the graph's order

    // These start a state again from its beginning, whatever its conditions say.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    bool IsPlaying(std::string_view state) const;
    const AnimationClip* FindClip(std::string_view name) const { return graph.model.FindClip(name); }

    // A rig is a layer that holds a pose. It eases to the weight (0..1) that it is given.
    void SetRigWeight(std::string_view rig, float weight);
    float RigWeight(std::string_view rig) const;

    // Turns a bone on top of every pose, by a rotation in the frame of this object: to aim, pitch "Chest".
    void Bend(std::string_view bone, Quat rotation);

    // Call this after putting another model under it.
    void FindBones();
    // Brings the bones up to date now.
    void Pose();

    bool keepPosed = false;
    Signal<const std::string&> onEvent;

    void OnWake() override;

private:
    friend class AnimatorSystem;

    void Advance(float seconds, bool watched);
    std::optional<std::size_t> ParameterNamed(std::string_view name) const;
    std::optional<std::size_t> LayerNamed(std::string_view name) const;
    void LogUnknown(std::string_view name) const;

    const AnimatorGraph& graph;
    std::vector<float> parameters;
    std::vector<LayerPlayer> layers;
    std::vector<Handle<Object>> bones;
    std::vector<LocalPose> poses;  // the result, then room to work in
    std::vector<const AnimationEvent*> events;
    std::map<std::string, Quat, std::less<>> bends;
    float unposed = 1;  // seconds by which the bones lag
};

}  // namespace Quorvane
