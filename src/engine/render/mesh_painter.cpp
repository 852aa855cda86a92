/*
 * Draws a mesh renderer with a shader built from the features it needs. Draw and DrawShadow pick a
 * program through Use, then Submit uploads the mesh if it is new, sets the uniforms and issues the
 * draws. Programs are kept by their feature bits and buffers by the mesh's address, so later draws
 * reuse both. SetMaterial and SetPlacements write to the program in `current`, so Use must come
 * before Submit.
 */
#include "engine/render/mesh_painter.h"

#include <glm/matrix.hpp>

#include "engine/render/canopy.h"
#include "engine/render/model_instance.h"
#include "engine/render/vertex_layout.h"

namespace Quorvane {
namespace {

// Each value is one bit, whose place must match the order of kFeatureNames: 9 is 1 + 8, bits 0 and
// 3, and so defines SKINNED and WATER.
enum Feature : unsigned {
    kSkinned = 1,
    kShadowed = 2,
    kEffects = 4,
    kWater = 8,
    kDepthOnly = 16,
    kScenery = 32,
    kCanopy = 64,
};
constexpr const char* kFeatureNames[] = {"SKINNED", "SHADOWED", "EFFECTS", "WATER", "DEPTH_ONLY", "SCENERY", "CANOPY"};

std::string DefinesOf(unsigned features) {
    std::string defines = fmt::format("#define BONES {}\n#define CANOPY_FADE {:.1f}\n",
                                      features & kSkinned ? Mesh::kMostBones : 1, kCanopyFade);
    for (std::size_t i = 0; i < std::size(kFeatureNames); ++i) {
        if (features >> i & 1) defines += fmt::format("#define {}\n", kFeatureNames[i]);
    }
    return defines;
}

unsigned FeaturesOf(const MeshRenderer& renderer) {
    const Material& material = renderer.material;
    const bool effects = material.cutoutHeight < Material::kWhole || material.fresnelColour.a > 0;
    return (renderer.Bones().empty() ? 0 : kSkinned) | (effects ? kEffects : 0);
}

void SetColour(int uniform, Color colour) {
    // A power of 2.2 approximates the sRGB curve, so 0.5 becomes about 0.22. Negative channels are
    // raised to 0 first, as pow would give NaN for them.
    const auto linear = [](float channel) { return std::pow(std::max(channel, 0.f), 2.2f); };
    glUniform4f(uniform, linear(colour.r), linear(colour.g), linear(colour.b), colour.a);
}

// The finishes' indices follow each other in one buffer.
std::size_t ByteOffset(const Mesh& mesh, std::size_t finish) {
    // With 6 solid and 3 water indices, Glass starts at 9 * 4 = 36 bytes.
    std::size_t count = 0;
    for (std::size_t i = 0; i < finish; ++i) count += mesh.indices[i].size();
    return count * sizeof(std::uint32_t);
}

}  // namespace

MeshPainter::~MeshPainter() {
    for (const auto& [mesh, uploaded] : buffers) {
        glDeleteVertexArrays(1, &uploaded.vertexArray);
        glDeleteBuffers(2, uploaded.names);
    }
}

void MeshPainter::Draw(const MeshRenderer& renderer, Finish finish, bool shadowed, bool givesWay) {
    Use(FeaturesOf(renderer) | (shadowed && renderer.shadows ? kShadowed : 0) | (finish == Finish::Water ? kWater : 0) |
        (renderer.isScenery ? kScenery : 0) | (givesWay ? kCanopy : 0));
    Submit(renderer, finish);
}

void MeshPainter::DrawShadow(const MeshRenderer& renderer, const Mat4& toSunClip) {
    Use(FeaturesOf(renderer) | kDepthOnly);
    glUniformMatrix4fv(current->toSunClip, 1, GL_FALSE, &toSunClip[0][0]);
    // Only the solid part is drawn, so water and glass cast no shadow.
    Submit(renderer, Finish::Solid);
}

void MeshPainter::Use(unsigned features) {
    auto found = programs.find(features);
    if (found == programs.end()) found = programs.emplace(features, DefinesOf(features)).first;
    // A std::map keeps its elements in place as it grows, so `current` stays valid. After Begin it
    // is null, which forces the program to be bound again.
    if (std::exchange(current, &found->second) != &found->second) current->Use();
}

void MeshPainter::SetMaterial(const MeshRenderer& renderer) const {
    const Material& material = renderer.material;
    SetColour(current->teamColour, renderer.teamColour);
    SetColour(current->tint, material.tint);
    glUniform3fv(current->emission, 1, &material.emission.x);
    if (current->cutoutHeight < 0) return;
    glUniform1f(current->cutoutHeight, material.cutoutHeight);
    // The outermost model's, so that a weapon dissolves in step with the hand that holds it.
    glUniform1f(current->feetHeight, OutermostModel(renderer.GetObject()).Position().y);
    glUniform1f(current->fresnelPower, material.fresnelPower);
    SetColour(current->fresnelColour, material.fresnelColour);
}

// Three rows of a matrix into the world: one for the object, or one for each bone.
void MeshPainter::SetPlacements(const MeshRenderer& renderer) const {
    std::array<glm::mat3x4, Mesh::kMostBones> rows;
    const auto& bones = renderer.Bones();
    const std::size_t count = std::max<std::size_t>(bones.size(), 1);
    for (std::size_t i = 0; i < count; ++i) {
        const Object* bone = bones.empty() ? nullptr : bones[i].Get();
        // Transposing turns rows into columns, and the narrower type drops the fourth, which is 0
        // 0 0 1 for an affine matrix. Where a bone is missing, its vertices follow the renderer's
        // own object instead.
        rows[i] = glm::transpose(bone ? bone->WorldMatrix() * renderer.mesh.bones[i].fromMesh
                                      : renderer.GetObject().WorldMatrix());
    }
    glUniformMatrix3x4fv(current->placements, static_cast<GLsizei>(count), GL_FALSE, &rows[0][0][0]);
}

void MeshPainter::Submit(const MeshRenderer& renderer, Finish finish) {
    const Mesh& mesh = renderer.mesh;
    Buffers& uploaded = buffers[&mesh];
    // A new entry has vertex array 0, which GL never hands out as a name. The upload happens once,
    // so later changes to the mesh do not reach the card.
    if (!uploaded.vertexArray) uploaded = Upload(mesh);
    SetMaterial(renderer);
    SetPlacements(renderer);
    glBindVertexArray(uploaded.vertexArray);
    const std::size_t start = ByteOffset(mesh, static_cast<std::size_t>(finish)), count = mesh.Indices(finish).size();
    const std::size_t twoSided = finish == Finish::Solid ? mesh.twoSidedTriangles * 3 : 0;
    DrawIndices(start, count - twoSided);
    if (twoSided == 0) return;
    // Culling is turned back on only if it was on, so the caller's state survives.
    const bool culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    DrawIndices(start + (count - twoSided) * sizeof(std::uint32_t), twoSided);
    if (culling) glEnable(GL_CULL_FACE);
}

void MeshPainter::DrawIndices(std::size_t byteOffset, std::size_t count) {
    if (count == 0) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(byteOffset));
    counts.Add(count);
}

MeshPainter::Buffers MeshPainter::Upload(const Mesh& mesh) {
    std::vector<std::uint32_t> indices;
    // The parts must be joined in the order of Finish, which ByteOffset counts on.
    for (const auto& part : mesh.indices) indices.insert(indices.end(), part.begin(), part.end());

    Buffers made;
    made.vertexArray = MakeVertexArray(made.names);
    Fill(GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    DescribeAttribute<Vertex>(0, 3, offsetof(Vertex, position));
    DescribeAttribute<Vertex>(1, 4, offsetof(Vertex, normal), GL_BYTE);
    DescribeAttribute<Vertex>(2, 4, offsetof(Vertex, colour), GL_UNSIGNED_SHORT);
    DescribeAttribute<Vertex>(3, 4, offsetof(Vertex, glow), GL_UNSIGNED_BYTE);
    DescribeAttribute<Vertex>(4, 4, offsetof(Vertex, bones), GL_UNSIGNED_BYTE);
    DescribeAttribute<Vertex>(5, 4, offsetof(Vertex, weights), GL_UNSIGNED_BYTE);
    DescribeAttribute<Vertex>(6, 4, offsetof(Vertex, canopy), GL_SHORT, false);
    return made;
}

Bounds ReachOf(const MeshRenderer& renderer) {
    Bounds reach;
    const auto& bones = renderer.Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Object* bone = bones[i].Get();
        const float extent = renderer.mesh.bones[i].reach;
        if (!bone || extent == 0) continue;
        const Vec3 scale = bone->Scale();
        // The largest scale serves all axes, as the farthest vertex may lie in any direction: a
        // reach of 0.5 at a scale of (1, 2, 1) gives 2 * 0.5 * 2 = 2.
        reach.Add(Bounds::Around(bone->Position(), Vec3(2 * extent * std::max({scale.x, scale.y, scale.z}))));
    }
    // A mesh without bones, or with none that count, falls back to its bounds at rest.
    return reach.IsEmpty() ? renderer.WorldBounds() : reach;
}

}  // namespace Quorvane
