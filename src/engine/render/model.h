#pragma once

#include "engine/animation/clip.h"
#include "engine/content/data_field.h"
#include "engine/render/mesh.h"

namespace Quorvane {

// A .glb file, mirrored into the world's left-handed frame. Get one with `LoadAsset<Model>(path)`.
struct Model {
    struct Node {
        std::string name;
        int parent = -1;  // always an earlier node
        LocalPose pose;
        std::shared_ptr<const Mesh> mesh;
        DataField extras;
    };

    static Model Load(Content& content, const std::string& path) { return Parse(content.Read(path), path); }
    // Throws a `ContentError` for whatever is cut short, out of range or not finite.
    static Model Parse(std::string_view bytes, const std::string& path);

    const Node& GetNode(std::string_view name) const;  // throws `ContentError`
    const AnimationClip* FindClip(std::string_view name) const;
    bool IsWithin(int node, std::string_view ancestorName) const;  // also true of itself

    std::string path;
    std::vector<Node> nodes;
    std::vector<int> animatedNodes;  // what the clips' poses hold, in order
    std::vector<AnimationClip> clips;
};

}  // namespace Quorvane
