#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_view.h"

namespace Quorvane {

// The particles, lines and halos that a camera sees, as quads from far to near.
class SpriteBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 colour;  // sRGB, premultiplied; light that is added has no alpha
    };
    using Quad = std::array<Corner, 4>;

    void Begin(const SceneView& newView);
    void Add(const ParticleSystem& system);
    void Add(const LineRenderer& line);
    void AddHalos(const MeshRenderer& renderer);
    const std::vector<Quad>& Finish();

private:
    void Add(const ParticleSystem& system, const Particle& particle, float age);
    // `across` and `along` reach from the centre to the edges; the lower side is darker by `shading`.
    void AddSprite(SpriteShape shape, Vec3 centre, Vec3 across, Vec3 along, Vec4 colour, float shading);
    Vec4 Shade(Color colour, float glow) const;

    const SceneView* view = nullptr;
    Color daylight;
    std::vector<Quad> quads;
};

}  // namespace Quorvane
