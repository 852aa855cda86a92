/*
 * Gathers what drawing needs to know of a camera and its light, and passes it to the shaders.
 * `SceneView` takes the values once and answers what is in sight, `SceneUniforms` uploads them as
 * one block, and `SceneShader` puts that block's declaration in front of a shader's own text.
 */
#include "engine/render/scene_view.h"

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

namespace Quorvane {
namespace {

constexpr GLuint kBinding = 0;
constexpr double kTimePeriod = 3600;  // keeps the shaders' time precise

bool IsGraded(const Camera& camera) {
    return !camera.target && camera.background != Background::Overlay;
}

}  // namespace

SceneView::SceneView(const Camera& camera, const Lighting* lighting)
    : toClip(camera.Projection() * camera.View()),
      eye(camera.GetObject().Position()),
      rotation(camera.GetObject().Rotation()),
      layers(camera.layers),
      atmosphere(lighting ? lighting->atmosphere : Atmosphere()),
      toSun(lighting ? -lighting->GetObject().Forward() : Normalized(Vec3(-0.5f, 0.75f, -0.45f))),
      saturation(IsGraded(camera) ? 1 + Service<PictureSettings>().saturation / 100 : 1) {
    // Transposed because glm stores columns. Each pair of planes bounds one axis: for x, plane 0
    // keeps what has x above -w and plane 1 what has x below w.
    const Mat4 rows = glm::transpose(toClip);
    for (int i = 0; i < 6; ++i) planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
}

bool SceneView::Sees(const Bounds& bounds) const {
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() / 2.f;
    // Adds the box's reach towards the plane to its centre's distance. Only the sign counts, so
    // the planes need no normalising.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) > 0; });
}

SceneUniforms::SceneUniforms() {
    glGenBuffers(1, &buffer);
}

SceneUniforms::~SceneUniforms() {
    glDeleteBuffers(1, &buffer);
}

void SceneUniforms::Set(const SceneView& view, const Mat4& toShadow) {
    const Atmosphere& air = view.atmosphere;
    // Holds nothing but matrices and four-part vectors, which leaves no gaps to pad; single
    // numbers ride in the fourth place. The order has to match the declaration in the shader file.
    const struct {
        Mat4 matrices[2];
        Vec4 vectors[8];
    } block{{view.toClip, toShadow},
            {{view.eye, static_cast<float>(std::fmod(Time().time, kTimePeriod))},
             {view.toSun, view.saturation},
             {air.sunColour, air.fogStart},
             {air.skyLight, std::max(air.fogEnd - air.fogStart, 0.01f)},
             {air.groundLight, 0},
             {air.skyHorizon, 0},
             {air.skyZenith, 0},
             {air.fogColour, 0}}};
    glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

SceneShader::SceneShader(const std::string& name, const std::string& defines)
    : Shader(name, defines + Service<Content>().Read("shaders/scene.glsl")) {}

}  // namespace Quorvane
