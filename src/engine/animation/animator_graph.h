#pragma once

#include "engine/render/model.h"

namespace Quorvane {

// What an animator can play and when: `LoadAsset<AnimatorGraph>(path)`. A JSON file gives layers of states over a
// model's clips; a .glb alone gives one layer with a holding state for each clip, and starts in any "Idle".
struct AnimatorGraph {
    struct Condition {
        std::size_t parameter;
        bool wanted;
    };

    // In a blend, a clip lies on one of the two axes, at the speed that it walks, or at the centre.
    struct Motion {
        const AnimationClip* clip;
        Vec2 at{};
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;
        std::optional<std::array<std::size_t, 2>> blendParameters;
        // All must hold. A state without the list is only ever played by name.
        std::optional<std::vector<Condition>> when;
        // If any are named: it is entered only from those states, and left at its end.
        std::vector<std::string> after;
        float fade = 0.15f;
        bool holds = false;  // when played by name, it keeps its last pose
    };

    // It plays the first of its states whose conditions hold. When none does, the layers beneath show through.
    struct Layer {
        std::string name;
        std::vector<std::size_t> bones;  // places in the pose
        float weight = 1;
        std::vector<State> states;
    };

    static AnimatorGraph Load(Content& content, const std::string& path);

    std::optional<std::size_t> FindParameter(std::string_view name) const;

    const Model& model;
    std::vector<std::string> parameters;
    std::vector<Layer> layers;  // from the bottom up
};

}  // namespace Quorvane
