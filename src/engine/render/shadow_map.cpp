#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <bit>

#include "engine/render/model_instance.h"

namespace Quorvane {
namespace {

constexpr float kHeadroom = 40;  // metres towards the sun in which things still cast
constexpr float kMargin = 3;
constexpr int kSlack = 6;            // texels around a mover
constexpr float kFar = 25;           // metres from the main camera
constexpr int kMoverInterval = 2;    // frames
constexpr int kRestInterval = 3;     // updates of the movers
constexpr float kInPlace = 0.01f;    // metres that a mover may go between frames and still stand
constexpr float kLargeScenery = 20;  // metres across, from which the large map is used

bool Casts(const MeshRenderer& renderer) {
    return renderer.shadows && !renderer.material.IsInvisible() && !renderer.material.IsSeeThrough();
}

std::size_t Mixed(std::size_t print, std::size_t value) {
    return (print ^ value) * 0x100000001b3;
}

// Changes whenever its shadow may have.
std::size_t PosePrint(const MeshRenderer& renderer) {
    std::size_t print =
        Mixed(renderer.GetObject().PoseVersion(), std::bit_cast<std::uint32_t>(renderer.material.cutoutHeight));
    for (const Object* bone : renderer.Bones()) print = Mixed(print, bone ? bone->PoseVersion() : 0);
    return print;
}

}  // namespace

bool ShadowMap::Patch::Overlaps(const Patch& other) const {
    return glm::all(glm::lessThan(glm::max(min, other.min), glm::min(max, other.max)));
}

ShadowMap::~ShadowMap() {
    if (size == 0) return;
    glDeleteFramebuffers(2, framebuffers);
    glDeleteTextures(2, textures);
}

bool ShadowMap::Prepare(const Lighting& light, MeshPainter& painter) {
    if (std::exchange(updatedFrame, Time().frame) != Time().frame) Update(light, painter);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    return !scenery.empty();
}

Mat4 ShadowMap::ToTexture() const {
    return Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * toClip;
}

void ShadowMap::Update(const Lighting& light, MeshPainter& painter) {
    const std::size_t print = GatherScenery(light);
    if (scenery.empty()) return;

    painter.Begin();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.5f, 4);
    changed.clear();
    if (std::exchange(sceneryPrint, print) != print) {
        Fit(light);
        DrawScenery(painter);
    }
    // What moves is brought up to date every other frame: that halves the work, and the lag is too short to see.
    if (!changed.empty() || Time().frame % kMoverInterval == 0) {
        ++moverUpdates;
        GatherMovers();
        RedrawChanges(painter);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

std::size_t ShadowMap::GatherScenery(const Lighting& light) {
    const Object* stage = light.GetObject().Parent();
    std::size_t print = light.GetObject().PoseVersion();
    scenery.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (!renderer->isScenery || !Casts(*renderer) || (stage && !renderer->GetObject().IsWithin(*stage))) continue;
        scenery.push_back(renderer);
        print = Mixed(Mixed(print, std::bit_cast<std::size_t>(renderer)), PosePrint(*renderer));
    }
    return print;
}

// To the vertices, since boxes around them would waste much of the map.
void ShadowMap::Fit(const Lighting& light) {
    const Mat4 toLight = Compose({}, Inverse(light.GetObject().Rotation()), Vec3(1));
    Bounds box;
    for (const MeshRenderer* renderer : scenery) {
        const Mat4 fromMesh = toLight * renderer->GetObject().WorldMatrix();
        for (const auto index : renderer->mesh.Indices(Finish::Solid))
            box.Add(fromMesh * Vec4(renderer->mesh.vertices[index].position, 1));
    }
    box = Bounds::Around(box.Centre(), box.Size() + 2 * kMargin);
    toClip = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - kHeadroom, box.max.z) * toLight;
    Allocate(box.Size().x > kLargeScenery ? 2048 : 512);
}

void ShadowMap::Allocate(int newSize) {
    if (std::exchange(size, newSize) == 0) {
        glGenTextures(2, textures);
        glGenFramebuffers(2, framebuffers);
    }
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, textures[i], 0);
    }
}

void ShadowMap::DrawScenery(MeshPainter& painter) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const MeshRenderer* renderer : scenery) painter.DrawShadow(*renderer, toClip);
    changed.push_back({Int2(0), Int2(size)});
}

// What reaches the border casts nothing, since the border's depth holds for everything beyond it.
void ShadowMap::GatherMovers() {
    std::swap(movers, drawnMovers);
    movers.clear();
    const Mat4 toTexels = Compose({}, kNoRotation, {size, size, 1}) * ToTexture();
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (renderer->isScenery || !Casts(*renderer)) continue;
        const Bounds box = ReachOf(*renderer).Transformed(toTexels);
        const bool inside = std::min(box.min.x, box.min.y) > kSlack + 1 &&
                            std::max(box.max.x, box.max.y) < size - kSlack - 1 && box.max.z > 0 && box.min.z < 1;
        if (inside)
            movers.push_back(Settled({renderer,
                                      PosePrint(*renderer),
                                      {Int2(box.min) - kSlack, Int2(box.max) + kSlack},
                                      renderer->GetObject().Position(),
                                      renderer->material.cutoutHeight}));
    }
    MarkChanges(movers, drawnMovers);
    MarkChanges(drawnMovers, movers);
}

// A shadow that goes somewhere or dissolves is redrawn at the next update. One that only stirs in place, as most
// figures do while another takes the turn, and a small change far away, wait an update or two. Each figure has its own
// beat, which spreads the work, and all of its parts keep it.
ShadowMap::Caster ShadowMap::Settled(const Caster& mover) const {
    const auto drawn = std::ranges::find(drawnMovers, mover.renderer, &Caster::renderer);
    const auto beat = std::bit_cast<std::uintptr_t>(&OutermostModel(mover.renderer->GetObject())) / alignof(Object);
    if (drawn == drawnMovers.end() || drawn->cutout != mover.cutout || (moverUpdates + beat) % kRestInterval == 0)
        return mover;
    const Camera* camera = Camera::Main();
    const bool far = camera && Distance(camera->GetObject().Position(), mover.place) >= kFar;
    const bool small = Length(Vec2(drawn->patch.min - mover.patch.min)) < kSlack - 1;
    return Distance(drawn->place, mover.place) < kInPlace || (far && small) ? *drawn : mover;
}

void ShadowMap::MarkChanges(const std::vector<Caster>& list, const std::vector<Caster>& other) {
    for (const Caster& caster : list) {
        if (std::ranges::find(other, caster) != other.end()) continue;
        const auto near =
            std::ranges::find_if(changed, [&](const Patch& patch) { return patch.Overlaps(caster.patch); });
        Patch& patch = near == changed.end() ? changed.emplace_back(caster.patch) : *near;
        patch = {glm::min(patch.min, caster.patch.min), glm::max(patch.max, caster.patch.max)};
    }
}

void ShadowMap::RedrawChanges(MeshPainter& painter) {
    if (changed.empty()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
    glViewport(0, 0, size, size);
    for (const auto& [min, max] : changed) {
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glEnable(GL_CULL_FACE);  // unlike scenery, movers are closed, so their sunny sides are enough
    for (const Caster& mover : movers) {
        const auto erased = [&](const Patch& patch) { return patch.Overlaps(mover.patch); };
        if (std::ranges::any_of(changed, erased)) painter.DrawShadow(*mover.renderer, toClip);
    }
    glDisable(GL_CULL_FACE);
}

}  // namespace Quorvane
