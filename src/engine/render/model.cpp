/*
 * Turns the bytes of a glTF file into a finished `Model`. `Parse` has `TopDown` order the nodes so
 * that parents come first, imports them in that order, and notes in `placeOf` where each one went,
 * since the file refers to nodes by its own numbering and the clips are imported after them. The
 * lookups then search the finished lists by name.
 */
#include "engine/render/model.h"

#include "engine/render/gltf_file.h"

namespace Quorvane {
namespace {

Model::Node ImportNode(const GltfFile& file, const tinygltf::Node& node, int parent) {
    if (!node.matrix.empty()) file.Fail("a node has a matrix in place of a position, rotation and scale");
    const LocalPose pose{MirroredPoint(file.Numbers(node.translation, Vec4(0))),
                         MirroredRotation(file.Numbers(node.rotation, Vec4(0, 0, 0, 1))),
                         file.Numbers(node.scale, Vec4(1))};
    return {node.name, parent, pose, node.mesh < 0 ? nullptr : std::make_shared<Mesh>(ImportMesh(file, node)),
            file.Extras(node.extras_json_string)};
}

// The file's nodes, each with the place of its parent in this list, which is earlier.
std::vector<std::pair<int, int>> TopDown(const GltfFile& file) {
    const std::vector<tinygltf::Node>& nodes = file.data.nodes;
    std::vector<int> parents(nodes.size(), 0);
    for (const tinygltf::Node& node : nodes) {
        for (const int child : node.children) {
            if (file.At(parents, child) > 0) file.Fail("a node has two parents");
            ++parents[child];
        }
    }
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < std::ssize(nodes); ++i) {
        if (parents[i] == 0) order.emplace_back(i, -1);
    }
    // Breadth first, over a list that grows while it is walked, hence an index and not an
    // iterator. If node 2 holds 0 and 1, the order is (2, -1), (0, 0), (1, 0).
    for (int place = 0; place < std::ssize(order); ++place) {
        for (const int child : nodes[order[place].first].children) order.emplace_back(child, place);
    }
    // No node has more than one parent by now, so one that no root leads to is on a ring or hangs
    // below one.
    if (order.size() != nodes.size()) file.Fail("nodes form a ring");
    return order;
}

}  // namespace

Model Model::Parse(std::string_view bytes, const std::string& path) {
    const GltfFile file(bytes, path);
    Model model{.path = path};
    std::vector<int> placeOf(file.data.nodes.size());
    for (const auto& [index, parent] : TopDown(file)) {
        placeOf[index] = static_cast<int>(model.nodes.size());
        model.nodes.push_back(ImportNode(file, file.data.nodes[index], parent));
    }
    ImportClips(file, placeOf, model);
    return model;
}

const Model::Node& Model::GetNode(std::string_view name) const {
    // The first of several nodes with the same name wins.
    const auto found = std::ranges::find(nodes, name, &Node::name);
    if (found == nodes.end()) throw ContentError(path, fmt::format("there is no node \"{}\"", name));
    return *found;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

bool Model::IsWithin(int node, std::string_view ancestorName) const {
    // Parents come earlier in the list, so the climb ends at -1.
    return node >= 0 && (nodes[node].name == ancestorName || IsWithin(nodes[node].parent, ancestorName));
}

}  // namespace Quorvane
