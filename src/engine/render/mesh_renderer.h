#pragma once

#include "base/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/roster.h"

namespace Quorvane {

// What is laid over a mesh's own colours. The default shows it as it was modelled.
struct Material {
    static constexpr float kWhole = 2;

    // Multiplies the colours. An alpha below 1 makes it see-through and shadowless, and 0 invisible.
    Color tint = kWhite;
    // "_EmmisiveColor": linear light that is added, and that keeps its colour when the picture is greyed.
    Vec3 emission{};
    // "_Cutout_Height": from 2 to -2 a glowing edge eats it away from the top of its character to the feet.
    float cutoutHeight = kWhole;
    // "_FresnelPower": a glow of `fresnelColour` that is a thin outline at 10 and covers it all from 0 down.
    float fresnelPower = 3;
    Color fresnelColour = kClear;

    bool IsInvisible() const { return cutoutHeight <= -kWhole || (tint.a <= 0 && fresnelColour.a <= 0); }
    bool IsSeeThrough() const { return tint.a < 1; }
    bool operator==(const Material&) const = default;
};

// Draws a mesh where its object stands. Disable it, or hide the object, to hide the mesh.
class MeshRenderer final : public Listed<MeshRenderer> {
public:
    // The mesh must outlive it.
    explicit MeshRenderer(const Mesh& mesh) : mesh(mesh) {}

    // Has a skinned mesh follow the bones of its names under `skeleton`. False when one is missing.
    bool BindTo(const Object& skeleton);
    const std::vector<Handle<Object>>& Bones() const { return bones; }

    const Bounds& WorldBounds() const;  // of a skinned mesh, at rest

    const Mesh& mesh;
    Material material;
    Color teamColour = Color::Hex(0x8F7BFF);  // for what was modelled in the material `Team`
    bool shadows = true;                      // casts and receives them
    bool isScenery = false;                   // it never moves, so that its shadow is drawn only once

private:
    std::vector<Handle<Object>> bones;
    mutable Bounds worldBounds;
    mutable std::uint32_t boundsVersion = 0;
};

// Around all the meshes shown on and under `object`; empty when there are none.
Bounds CombinedBounds(const Object& object);

}  // namespace Quorvane
