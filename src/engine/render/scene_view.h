#pragma once

#include <array>

#include "engine/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/shader.h"

namespace Quorvane {

// Sums, for whoever measures a frame to read and reset: `Service<DrawCounts>()`.
struct DrawCounts {
    void Add(std::size_t indices) {
        ++drawCalls;
        triangles += indices / 3;
    }

    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
};

// What one camera sees in one frame.
struct SceneView {
    SceneView(const Camera& camera, const Lighting* lighting);

    bool Sees(const Bounds& bounds) const;
    bool Sees(const Object& object) const { return layers.Has(object.layer); }

    Mat4 toClip;
    Vec3 eye;
    Quat rotation;
    LayerMask layers;
    Atmosphere atmosphere;
    Vec3 toSun;
    float saturation;  // 0 is grey, 1 as modelled
    std::array<Vec4, 6> planes;
};

// The block that "shaders/scene.glsl" declares, and that every shader of the world reads.
class SceneUniforms {
public:
    SceneUniforms();
    SceneUniforms(const SceneUniforms&) = delete;
    ~SceneUniforms();

    void Set(const SceneView& view, const Mat4& toShadow);

private:
    unsigned buffer = 0;
};

// A shader with that file in front of it.
class SceneShader : public Shader {
public:
    explicit SceneShader(const std::string& name, const std::string& defines = {});
};

}  // namespace Quorvane
