#pragma once

#include <functional>
#include <list>

#include "engine/render/edge_filter.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/sky_painter.h"
#include "engine/render/sprite_painter.h"

namespace Quorvane {

// Draws what a device's cameras see: first into their textures, then to the surface, which it leaves bound.
class WorldRenderer {
public:
    WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    ~WorldRenderer();

    // `meanwhile` runs while the other threads of a CPU renderer finish the picture, before it goes to the surface.
    void Draw(
        const Surface& surface, const std::function<void()>& meanwhile = [] {});

private:
    struct Seen {
        const MeshRenderer* renderer;
        float distance;
        bool givesWay;  // has canopy near enough the eye to shrink
    };

    void DrawIntoTexture(const Camera& camera);
    void DrawToScreen(const Camera& main, const Surface& surface, const std::function<void()>& meanwhile);
    const Framebuffer& Canvas(const Framebuffer::Format& format);
    void Smooth(const Framebuffer& canvas, const Surface& surface) const;
    void DrawCamera(const Camera& camera, const Surface& surface);
    void Gather(const SceneView& view);
    void DrawSolid(bool shadowed);
    void DrawSeeThrough(bool shadowed);
    void DrawSprites(const SceneView& view);

    SceneUniforms uniforms;
    MeshPainter meshes;
    SkyPainter sky;
    SpritePainter sprites;
    SpriteBatch batch;
    EdgeFilter edgeFilter;
    const bool onCpu = EdgeFilter::SuitsRenderer();
    std::vector<Seen> seen;           // near to far
    std::list<Framebuffer> canvases;  // the last used first
    unsigned textureFramebuffer = 0;
};

}  // namespace Quorvane
