#pragma once

#include "engine/render/mesh_painter.h"

namespace Quorvane {

// The depth that the sun sees. Scenery is drawn once and kept; after that only the patches in which something moved are
// copied back from it and drawn again. So a surface needs only one map, and a still scene costs nothing.
class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ~ShadowMap();

    // Brings it up to date, at most once a frame, and binds it. False when the light has no scenery to shine on.
    bool Prepare(const Lighting& light, MeshPainter& painter);
    Mat4 ToTexture() const;

private:
    // In texels. An empty one covers nothing.
    struct Patch {
        Int2 min{0}, max{0};

        bool Overlaps(const Patch& other) const;
        bool operator==(const Patch&) const = default;
    };

    struct Caster {
        const MeshRenderer* renderer;  // of an earlier frame, only to compare
        std::size_t pose;
        Patch patch;
        Vec3 place;
        float cutout;

        bool operator==(const Caster&) const = default;
    };

    void Update(const Lighting& light, MeshPainter& painter);
    std::size_t GatherScenery(const Lighting& light);
    void Fit(const Lighting& light);
    void Allocate(int newSize);
    void DrawScenery(MeshPainter& painter);
    void GatherMovers();
    Caster Settled(const Caster& mover) const;
    void MarkChanges(const std::vector<Caster>& list, const std::vector<Caster>& other);
    void RedrawChanges(MeshPainter& painter);

    Mat4 toClip{1};
    int size = 0;
    unsigned textures[2]{}, framebuffers[2]{};  // the scenery alone, then everything
    std::vector<const MeshRenderer*> scenery;
    std::size_t sceneryPrint = 0;
    std::vector<Caster> movers, drawnMovers;
    std::vector<Patch> changed;
    std::optional<std::uint64_t> updatedFrame;
    std::uint64_t moverUpdates = 0;
};

}  // namespace Quorvane
