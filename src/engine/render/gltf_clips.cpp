/*
 * Turns a glTF file's animations into clips of poses sampled at even steps. The nodes that any
 * animation moves are collected first, since a channel's slot is its node's index in that finished
 * list. Each clip then stores its frames one after another in a flat array, with one pose per
 * animated node in each frame, whether or not this clip moves that node.
 */
#include "engine/render/gltf_file.h"

namespace Quorvane {
namespace {

constexpr float kFramesPerSecond = 40;
// Also keeps the length above zero, so that `Bake` has at least one span to divide by.
constexpr float kShortestClip = 0.01f;
// At this length a clip has 120 * 40 + 1 = 4801 frames.
constexpr float kLongestClip = 120;

// The keys of one property of one node.
struct Channel {
    // The node's index in `Model::animatedNodes`, and so within each frame.
    std::size_t slot;
    std::string property;
    // Only x is used. The keys must be in rising order for the search in `Apply`.
    std::vector<Vec4> times;
    std::vector<Vec4> values;
    bool stepped;

    void Apply(float time, LocalPose& pose) const {
        // Finds the first key after `time`. With keys at 0, 1 and 2, the time 1.5 gives `next` 2,
        // so it blends keys 1 and 2 by half. Before the first key or from the last one on, both
        // ends are the same key.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time, {}, &Vec4::x) - times.begin());
        const std::size_t earlier = next > 0 ? next - 1 : 0;
        const std::size_t later = std::min(next, times.size() - 1);
        const float share = stepped ? 0 : InverseLerp(times[earlier].x, times[later].x, time);
        const Vec4 from = values[earlier], to = values[later];
        // A property other than these three leaves the pose as it was. Scale is not mirrored, as
        // it has no direction.
        if (property == "translation") pose.position = MirroredPoint(Lerp(from, to, share));
        if (property == "rotation") pose.rotation = Slerp(MirroredRotation(from), MirroredRotation(to), share);
        if (property == "scale") pose.scale = Lerp(from, to, share);
    }
};

std::vector<Channel> ReadChannels(const GltfFile& file, const tinygltf::Animation& animation,
                                  const std::vector<int>& placeOf, const Model& model) {
    std::vector<Channel> channels;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        const tinygltf::AnimationSampler& sampler = file.At(animation.samplers, source.sampler);
        // The node is in the list because `ImportClips` has added every channel's target.
        const auto slot =
            std::ranges::find(model.animatedNodes, placeOf[source.target_node]) - model.animatedNodes.begin();
        channels.push_back({static_cast<std::size_t>(slot), source.target_path, file.Read(sampler.input),
                            file.Read(sampler.output), sampler.interpolation == "STEP"});
        // Cubic splines store three values per key, so they are turned down here.
        if (channels.back().times.size() != channels.back().values.size()) file.Fail("a clip's keys are not linear");
    }
    return channels;
}

AnimationClip Bake(const GltfFile& file, const std::vector<Channel>& channels, const Model& model) {
    AnimationClip clip{.length = kShortestClip};
    for (const Channel& channel : channels) clip.length = std::max(clip.length, channel.times.back().x);
    if (clip.length > kLongestClip) file.Fail("a clip is too long");

    // Rounded up, so frames are never further apart than 1/40 s and the last one falls on the
    // clip's end: 1.01 s gives 41 spans and 42 frames.
    const float spans = std::ceil(clip.length * kFramesPerSecond);
    clip.frames.reserve(static_cast<std::size_t>(spans + 1) * model.animatedNodes.size());
    for (float frame = 0; frame <= spans; ++frame) {
        const std::size_t first = clip.frames.size();
        // Every frame starts from the nodes' own poses, which stay wherever no channel sets a
        // property.
        for (const int node : model.animatedNodes) clip.frames.push_back(model.nodes[node].pose);
        // With 3 animated nodes, frame 2 begins at pose 6, and slot 1 is pose 7.
        for (const Channel& channel : channels)
            channel.Apply(clip.length * frame / spans, clip.frames[first + channel.slot]);
    }
    return clip;
}

void ReadExtras(const DataField& extras, AnimationClip& clip) {
    clip.loops = extras.Or("loop", false);
    const auto events = extras.Find("events");
    for (const DataField& event : events ? events->Items() : std::vector<DataField>()) {
        clip.events.push_back({event["time"].As<float>(), event["name"].As<std::string>()});
    }
}

}  // namespace

void ImportClips(const GltfFile& file, const std::vector<int>& placeOf, Model& model) {
    for (const tinygltf::Animation& animation : file.data.animations) {
        for (const auto& channel : animation.channels)
            model.animatedNodes.push_back(file.At(placeOf, channel.target_node));
    }
    std::ranges::sort(model.animatedNodes);
    // `unique` drops only equal neighbours, which is why the list is sorted first.
    model.animatedNodes.erase(std::ranges::unique(model.animatedNodes).begin(), model.animatedNodes.end());

    for (const tinygltf::Animation& animation : file.data.animations) {
        // The reference is good only until the next clip is added, so it is used up within this
        // pass.
        AnimationClip& clip =
            model.clips.emplace_back(Bake(file, ReadChannels(file, animation, placeOf, model), model));
        clip.name = animation.name;
        ReadExtras(file.Extras(animation.extras_json_string), clip);
    }
}

}  // namespace Quorvane
