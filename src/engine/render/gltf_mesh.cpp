/*
 * Turns the mesh of a glTF node into one Mesh with a list of indices for each finish. ImportMesh
 * reads the bones first, since their presence decides whether a primitive gets weights or halos.
 * Each PrimitiveImport then appends to the shared vertices and indices, offset by the vertices
 * already there. Two-sided solid triangles wait in a list of their own until the last primitive is
 * done, and the bones' reaches are measured at the end, once the weights are known.
 */
#include "engine/render/canopy.h"
#include "engine/render/gltf_file.h"

namespace Quorvane {
namespace {

template <class Packed>
Packed Pack(Vec4 value) {
    using Limits = std::numeric_limits<typename Packed::value_type>;
    // Clamping comes first, as a value out of range would not fit the integer. In signed bytes -1
    // becomes -127; in unsigned ones 0.5 becomes 127.5, which rounds to 128.
    return Packed(
        glm::round(glm::clamp(value, Limits::is_signed ? -1.f : 0.f, 1.f) * static_cast<float>(Limits::max())));
}

Finish FinishOf(const tinygltf::Material& material) {
    // The name outranks the alpha mode, so blended water is still Water.
    if (material.name == "Water") return Finish::Water;
    return material.alphaMode == "BLEND" ? Finish::Glass : Finish::Solid;
}

// Appends one primitive to the mesh. Each object is for a single Run: `first` is taken before its
// vertices are added, and the vertices must be there before the weights are written into them.
class PrimitiveImport {
public:
    // A solid's triangles that are seen from both sides go to `twoSided`.
    PrimitiveImport(const GltfFile& file, const tinygltf::Primitive& primitive, Mesh& mesh,
                    std::vector<std::uint32_t>& twoSided)
        : file(file), primitive(primitive), mesh(mesh), twoSided(twoSided), first(mesh.vertices.size()) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) file.Fail("a mesh is not made of triangles");
        if (!primitive.attributes.contains("POSITION")) file.Fail("a mesh has no positions");
        if (primitive.material >= 0) material = file.At(file.data.materials, primitive.material);
        positions = file.Read(primitive.attributes.at("POSITION"));
    }

    void Run() {
        AddVertices();
        AddIndices();
        mesh.bones.empty() ? AddHalos() : AddWeights();
    }

private:
    std::vector<Vec4> Attribute(const std::string& name, Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        // Callers index the result by vertex, so a missing attribute still yields one value for
        // each position.
        if (found == primitive.attributes.end()) return std::vector(positions.size(), fallback);
        std::vector<Vec4> values = file.Read(found->second);
        if (values.size() != positions.size()) file.Fail(name + " does not match the positions");
        return values;
    }

    Vec3 Glow() const { return file.Numbers(material.emissiveFactor, Vec4(0)); }

    void AddVertices() {
        const Vec4 base = file.Numbers(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        const bool team = material.name == "Team";
        const bool leaves = material.name == "Foliage";
        const auto glow = Pack<glm::u8vec4>(Vec4(Glow(), team));
        const std::vector<Vec4> normals = Attribute("NORMAL", Vec4(kUp, 0));
        const std::vector<Vec4> colours = Attribute("COLOR_0", Vec4(1));
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // The team's material leaves out its base colour and keeps only the vertex colours.
            mesh.vertices.push_back({MirroredPoint(positions[i]),
                                     Pack<glm::i8vec4>(Vec4(MirroredPoint(normals[i]), leaves)),
                                     Pack<glm::u16vec4>(team ? colours[i] : colours[i] * base), glow});
            mesh.bounds.Add(mesh.vertices.back().position);
        }
    }

    // The view is mirrored along with the model, so the winding stays as it is.
    void AddIndices() {
        const Finish finish = FinishOf(material);
        const bool drawnOnce = material.doubleSided && finish == Finish::Solid;
        std::vector<std::uint32_t>& indices = drawnOnce ? twoSided : mesh.indices[static_cast<std::size_t>(finish)];
        const std::size_t start = indices.size();
        if (primitive.indices < 0) {
            for (std::size_t i = 0; i < positions.size(); ++i) indices.push_back(static_cast<std::uint32_t>(first + i));
        } else {
            for (const Vec4& index : file.Read(primitive.indices)) {
                // At is called for its range check alone; the file's index counts from this
                // primitive's own first position.
                file.At(positions, static_cast<std::int64_t>(index.x));
                indices.push_back(static_cast<std::uint32_t>(first + static_cast<std::size_t>(index.x)));
            }
        }
        // Earlier primitives left whole triangles in this list, so a remainder comes from this
        // one.
        if (indices.size() % 3 != 0) file.Fail("a triangle is incomplete");
        // This must come before the backs are added, as push_back may move the list and leave the
        // span dangling. The backs are the new indices copied in reverse, so 0 1 2 is followed by
        // 2 1 0.
        if (material.name == "Canopy") MarkCanopy(mesh, std::span(indices).subspan(start));
        // Glass and water keep one draw each, so their backs are triangles of their own.
        for (std::size_t i = indices.size(); material.doubleSided && !drawnOnce && i > start; --i)
            indices.push_back(indices[i - 1]);
    }

    void AddWeights() {
        const std::vector<Vec4> bones = Attribute("JOINTS_0", Vec4(0));
        const std::vector<Vec4> weights = Attribute("WEIGHTS_0", Vec4(1, 0, 0, 0));
        for (std::size_t i = 0; i < positions.size(); ++i) {
            std::array order{0, 1, 2, 3};
            // Slots are sorted rather than values, so that bones and weights are taken in the same
            // order.
            std::ranges::sort(order, std::greater(), [&](int slot) { return weights[i][slot]; });
            Vertex& vertex = mesh.vertices[first + i];
            for (int slot = 0; slot < 4; ++slot) {
                file.At(mesh.bones, static_cast<std::int64_t>(bones[i][order[slot]]));
                vertex.bones[slot] = static_cast<std::uint8_t>(bones[i][order[slot]]);
                vertex.weights[slot] = Pack<glm::u8vec4>(weights[i])[order[slot]];
            }
            // Rounding can spoil the sum, so the heaviest takes what the others leave of 255:
            // weights of 0.5, 0.25 and 0.25 pack to 128, 64 and 64, and the first then becomes
            // 127.
            vertex.weights[0] =
                static_cast<std::uint8_t>(255 - vertex.weights[1] - vertex.weights[2] - vertex.weights[3]);
        }
    }

    // Glowing vertices that lie close together share a halo.
    void AddHalos() {
        constexpr float kReach = 0.9f;
        if (Glow() == Vec3(0)) return;
        std::vector<Bounds> clusters;
        for (const Vec4& position : positions) {
            const Vec3 point = MirroredPoint(position);
            // The first box whose centre is near enough takes the point, and a point far from them
            // all starts a new box. Centres shift as boxes grow, so the clusters depend on the
            // order of the vertices.
            const auto near =
                std::ranges::find_if(clusters, [&](auto& box) { return Distance(box.Centre(), point) < kReach; });
            (near == clusters.end() ? clusters.emplace_back() : *near).Add(point);
        }
        for (const Bounds& cluster : clusters)
            mesh.halos.push_back({cluster.Centre(), Length(cluster.Size()) / 2, Glow()});
    }

    const GltfFile& file;
    const tinygltf::Primitive& primitive;
    Mesh& mesh;
    std::vector<std::uint32_t>& twoSided;
    const std::size_t first;
    tinygltf::Material material;
    std::vector<Vec4> positions;
};

std::vector<Mesh::Bone> ImportBones(const GltfFile& file, const tinygltf::Skin& skin) {
    const std::vector<Vec4> columns = file.Read(skin.inverseBindMatrices);
    if (skin.joints.size() > Mesh::kMostBones) file.Fail("a skin has too many bones");
    if (columns.size() != skin.joints.size() * 4) file.Fail("a skin does not match its bind matrices");

    // The vertices are already mirrored, so the right-hand mirror takes them back to the file's
    // frame for its matrix, and the left-hand one mirrors the outcome.
    const Mat4 mirror = Compose({}, kNoRotation, {-1, 1, 1});
    std::vector<Mesh::Bone> bones;
    for (const int joint : skin.joints) {
        const Vec4* column = &columns[bones.size() * 4];
        const Mat4 fromMesh(column[0], column[1], column[2], column[3]);
        bones.push_back({file.At(file.data.nodes, joint).name, mirror * fromMesh * mirror});
    }
    return bones;
}

// A vertex follows its two heaviest bones, as the shader does, and keeps its distance from each in every pose.
void MeasureReaches(Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices) {
        // The second slot is skipped at weight 0, so that an unused slot does not stretch the bone
        // it happens to name.
        for (int slot = 0; slot < 2 && (slot == 0 || vertex.weights[slot] > 0); ++slot) {
            Mesh::Bone& bone = mesh.bones[vertex.bones[slot]];
            bone.reach = std::max(bone.reach, Length(Vec3(bone.fromMesh * Vec4(vertex.position, 1))));
        }
    }
}

}  // namespace

Mesh ImportMesh(const GltfFile& file, const tinygltf::Node& node) {
    Mesh mesh;
    if (node.skin >= 0) mesh.bones = ImportBones(file, file.At(file.data.skins, node.skin));
    std::vector<std::uint32_t> twoSided;
    for (const tinygltf::Primitive& primitive : file.At(file.data.meshes, node.mesh).primitives) {
        PrimitiveImport(file, primitive, mesh, twoSided).Run();
    }
    std::vector<std::uint32_t>& solid = mesh.indices[static_cast<std::size_t>(Finish::Solid)];
    // They go last because the painter draws the final twoSidedTriangles * 3 solid indices without
    // culling.
    solid.insert(solid.end(), twoSided.begin(), twoSided.end());
    mesh.twoSidedTriangles = twoSided.size() / 3;
    if (!mesh.bones.empty()) MeasureReaches(mesh);
    mesh.vertices.shrink_to_fit();
    return mesh;
}

}  // namespace Quorvane
