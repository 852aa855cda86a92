#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_view.h"

namespace Quorvane {

// Draws single meshes, each with the least shader that will do. It keeps their buffers on the graphics card.
class MeshPainter {
public:
    MeshPainter() = default;
    MeshPainter(const MeshPainter&) = delete;
    ~MeshPainter();

    // Call this when something else may have changed the GL program.
    void Begin() { current = nullptr; }
    // Canopy that `givesWay` shrinks as the eye comes near.
    void Draw(const MeshRenderer& renderer, Finish finish, bool shadowed, bool givesWay = false);
    void DrawShadow(const MeshRenderer& renderer, const Mat4& toSunClip);

private:
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned names[2]{};
    };

    struct Program : SceneShader {
        explicit Program(const std::string& defines) : SceneShader("mesh", defines) {}

        int placements = Uniform("placements");
        int toSunClip = Uniform("toSunClip");
        int teamColour = Uniform("teamColour");
        int tint = Uniform("tint");
        int emission = Uniform("_EmmisiveColor");
        int cutoutHeight = Uniform("_Cutout_Height");
        int feetHeight = Uniform("feetHeight");
        int fresnelPower = Uniform("_FresnelPower");
        int fresnelColour = Uniform("fresnelColour");
    };

    void Use(unsigned features);
    void SetMaterial(const MeshRenderer& renderer) const;
    void SetPlacements(const MeshRenderer& renderer) const;
    void Submit(const MeshRenderer& renderer, Finish finish);
    void DrawIndices(std::size_t byteOffset, std::size_t count);
    static Buffers Upload(const Mesh& mesh);

    std::unordered_map<const Mesh*, Buffers> buffers;
    std::map<unsigned, Program> programs;
    const Program* current = nullptr;
    DrawCounts& counts = Service<DrawCounts>();
};

// In the world. A skinned mesh is measured around its bones, so that it fits whatever pose they take.
Bounds ReachOf(const MeshRenderer& renderer);

}  // namespace Quorvane
