/*
 * Builds animator graphs, either from a JSON file that lays states over a model's clips or from a
 * model alone. Names of parameters, clips and bones are resolved to indices and pointers while
 * loading, so a wrong one fails with the field that holds it. The graph refers to its model
 * without owning it, and its motions point at the model's clips, so the model must outlive the
 * graph.
 */
#include "engine/animation/animator_graph.h"

namespace Quorvane {
namespace {

using Graph = AnimatorGraph;

std::size_t ParameterNamed(const Graph& graph, std::string_view name, const DataField& field) {
    const auto index = graph.FindParameter(name);
    if (!index) field.Fail(fmt::format("unknown parameter \"{}\"", name));
    return *index;
}

const AnimationClip* ClipNamed(const Graph& graph, std::string_view name, const DataField& field) {
    const AnimationClip* clip = graph.model.FindClip(name);
    if (!clip) field.Fail(fmt::format("unknown clip \"{}\"", name));
    return clip;
}

std::vector<Graph::Condition> ReadConditions(const Graph& graph, const DataField& list) {
    std::vector<Graph::Condition> conditions;
    for (const std::string& text : list.AsList<std::string>()) {
        const bool negated = text.starts_with('!');
        // The flag doubles as the number of characters to skip: "!Armed" becomes the parameter
        // "Armed" with false wanted, and "Armed" stays whole with true wanted.
        conditions.push_back({ParameterNamed(graph, text.substr(negated), list), !negated});
    }
    return conditions;
}

void ReadBlend(const Graph& graph, const DataField& blend, Graph::State& state) {
    state.blendParameters = {ParameterNamed(graph, blend["x"].As<std::string>(), blend),
                             ParameterNamed(graph, blend["y"].As<std::string>(), blend)};
    for (const auto& [name, at] : blend["clips"].Members())
        state.motions.push_back({ClipNamed(graph, name, at), at.As<Vec2>()});
    if (state.motions.empty()) blend.Fail("expected clips");
}

Graph::State ReadState(const Graph& graph, const DataField& field) {
    Graph::State state{.name = field["name"].As<std::string>()};
    state.fade = field.Or("fade", state.fade);
    // An empty list in the file still counts as a list, and its conditions hold at all times;
    // leaving it out is what keeps a state from starting by itself.
    if (const auto when = field.Find("when")) state.when = ReadConditions(graph, *when);
    if (const auto after = field.Find("after")) state.after = after->AsList<std::string>();
    if (const auto blend = field.Find("blend")) {
        ReadBlend(graph, *blend, state);
    } else {
        // Without a clip of its own, a state called "Run" plays the clip "Run".
        state.motions.push_back({ClipNamed(graph, field.Or("clip", state.name), field)});
    }
    return state;
}

// All of them for an empty name.
std::vector<std::size_t> BonesFrom(const Model& model, std::string_view top) {
    // Collects places in `animatedNodes`, not node numbers, because poses are laid out that way:
    // with nodes {4, 7, 9}, of which 7 and 9 lie within `top`, the result is {1, 2}.
    std::vector<std::size_t> bones;
    for (std::size_t i = 0; i < model.animatedNodes.size(); ++i) {
        if (top.empty() || model.IsWithin(model.animatedNodes[i], top)) bones.push_back(i);
    }
    return bones;
}

Graph::Layer ReadLayer(const Graph& graph, const DataField& field) {
    Graph::Layer layer{field["name"].As<std::string>(), BonesFrom(graph.model, field.Or<std::string>("from", "")),
                       field.Or("weight", 1.f)};
    // Also catches a "from" that matches no animated node.
    if (layer.bones.empty()) field.Fail("moves no bone");
    // File order must be kept, since it decides which state wins when the conditions of several
    // hold.
    for (const DataField& state : field["states"].Items()) layer.states.push_back(ReadState(graph, state));
    return layer;
}

Graph OfClips(const Model& model) {
    Graph::Layer layer{"Base", BonesFrom(model, "")};
    for (const AnimationClip& clip : model.clips) {
        layer.states.push_back({.name = clip.name, .motions = {{&clip}}, .holds = true});
        // An empty list of conditions always holds, so the layer falls into "Idle" by itself,
        // while the other clips wait to be played by name.
        if (clip.name == "Idle") layer.states.back().when.emplace();
    }
    return {model, {}, {layer}};
}

}  // namespace

AnimatorGraph AnimatorGraph::Load(Content& content, const std::string& path) {
    if (path.ends_with(".glb")) return OfClips(content.Load<Model>(path));

    const DataField file = DataField::Load(content, path);
    // Model and parameters have to be in place before any layer is read, because the readers look
    // names up in this half-built graph.
    AnimatorGraph graph{content.Load<Model>(file["clips"].As<std::string>()), file["parameters"].AsList<std::string>()};
    for (const DataField& layer : file["layers"].Items()) graph.layers.push_back(ReadLayer(graph, layer));
    return graph;
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
    // The index also finds the value in an `Animator`, whose own list has the same length and
    // order.
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? std::nullopt : std::optional<std::size_t>(found - parameters.begin());
}

}  // namespace Quorvane
