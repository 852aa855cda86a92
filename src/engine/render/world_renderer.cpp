/*
 * Draws a frame: cameras with a target texture first, then the main camera and its overlays onto
 * the screen. Each goes through `DrawCamera`, which prepares shadows, gathers what is visible into
 * `seen`, and draws solid things, sky, see-through things, sprites and world canvases in that
 * order. Those steps share `seen` and hand GL state on to each other, so their order matters.
 * Edges are smoothed by multisampling, or by a filter over the finished picture when rendering on
 * the CPU.
 */
#include "engine/render/world_renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/audience.h"
#include "engine/render/canopy.h"
#include "engine/render/shadow_map.h"
#include "engine/render/ui_renderer.h"

namespace Quorvane {
namespace {

constexpr Color kNoCameraColour{0.05f, 0.05f, 0.09f};
constexpr int kSamples = 4;
constexpr std::size_t kMostCanvases = 4;
constexpr std::size_t kTrianglesPerFlush = 9000;

void Clear(Color colour, GLbitfield buffers) {
    // Premultiplied, like the pixels that are blended over it.
    glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    glClear(buffers);
}

bool HasAlpha(const Surface& surface) {
    GLint bits = 0;
    // The query answers for the bound framebuffer. The surface stays bound afterwards.
    Bind(surface);
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    return bits > 0;
}

Lighting* LightingOf(const Camera& camera) {
    // A camera's own lighting wins over the nearest. The result is null when there is neither.
    if (camera.lighting || Lighting::Running().empty()) return camera.lighting;
    return std::ranges::min(Lighting::Running(), {}, [&](const Lighting* lighting) {
        return Distance(lighting->GetObject().Position(), camera.GetObject().Position());
    });
}

}  // namespace

// The shaders share reads between neighbouring pixels, which takes exact derivatives.
WorldRenderer::WorldRenderer() {
    glHint(GL_FRAGMENT_SHADER_DERIVATIVE_HINT, GL_NICEST);
}

WorldRenderer::~WorldRenderer() {
    glDeleteFramebuffers(1, &textureFramebuffer);
}

// `meanwhile` runs exactly once, whether or not there is a main camera.
void WorldRenderer::Draw(const Surface& surface, const std::function<void()>& meanwhile) {
    Service<Audience>().Look();
    for (Camera* camera : Camera::Running()) {
        // Done before the screen, so that what shows these textures there has this frame's
        // picture. `TakeTurn` is asked only of cameras with a target.
        if (camera->target && camera->TakeTurn()) DrawIntoTexture(*camera);
    }
    if (const Camera* main = Camera::Main()) return DrawToScreen(*main, surface, meanwhile);
    meanwhile();
    Bind(surface);
    Clear(kNoCameraColour, GL_COLOR_BUFFER_BIT);
}

void WorldRenderer::DrawIntoTexture(const Camera& camera) {
    const Framebuffer& canvas = Canvas({camera.PixelSize(), onCpu ? 0 : kSamples});
    DrawCamera(camera, canvas.surface);
    if (!textureFramebuffer) glGenFramebuffers(1, &textureFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    // Attached each time, as one framebuffer serves the targets in turn. `Bind` also creates the
    // texture on its first use.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, camera.target->Bind(), 0);
    Smooth(canvas, {textureFramebuffer, camera.PixelSize()});
}

void WorldRenderer::DrawToScreen(const Camera& main, const Surface& surface, const std::function<void()>& meanwhile) {
    const bool smooth = Service<PictureSettings>().smoothEdges;
    const Framebuffer* canvas =
        smooth ? &Canvas({surface.size, onCpu ? 0 : kSamples, onCpu || HasAlpha(surface)}) : nullptr;
    const Surface& target = canvas ? canvas->surface : surface;
    DrawCamera(main, target);
    for (const Camera* camera : Camera::Running()) {
        if (!camera->target && camera->background == Background::Overlay) DrawCamera(*camera, target);
    }
    // This hands over the commands so far, so the pixels can be drawn while `meanwhile` keeps this
    // thread busy.
    glFlush();
    meanwhile();
    if (canvas) Smooth(*canvas, surface);
}

void WorldRenderer::Smooth(const Framebuffer& canvas, const Surface& surface) const {
    onCpu ? edgeFilter.Apply(canvas, surface) : canvas.CopyTo(surface);
}

// The list runs from the latest used to the longest unused, and a new format pushes out the last
// when it is full. Splicing moves the node itself, so a reference lasts until its canvas is pushed
// out.
const Framebuffer& WorldRenderer::Canvas(const Framebuffer::Format& format) {
    const auto found = std::ranges::find(canvases, format, &Framebuffer::format);
    if (found != canvases.end()) {
        canvases.splice(canvases.begin(), canvases, found);
    } else {
        if (canvases.size() == kMostCanvases) canvases.pop_back();
        canvases.emplace_front(format);
    }
    return canvases.front();
}

void WorldRenderer::DrawCamera(const Camera& camera, const Surface& surface) {
    Lighting* lighting = LightingOf(camera);
    const SceneView view(camera, lighting);
    // This may draw into the shadow map's own framebuffers, which is why the surface is bound only
    // further down.
    const bool shadowed =
        lighting && Service<PictureSettings>().shadows && lighting->Shadows().Prepare(*lighting, meshes);
    uniforms.Set(view, shadowed ? lighting->Shadows().ToTexture() : Mat4(1));
    Gather(view);

    Bind(surface);
    // Depth is cleared even for an overlay, which therefore lies over the whole picture before it.
    // Clearing obeys the depth mask, so writes must be on again by the end of each camera.
    Clear(camera.backgroundColour,
          GL_DEPTH_BUFFER_BIT | (camera.background == Background::Colour ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    // Equality must pass, or the second pass of `DrawSeeThrough` would fail against the depth from
    // its own first pass.
    glDepthFunc(GL_LEQUAL);
    DrawSolid(shadowed);
    // After the solid things, so that the sky's pixels are shaded only where nothing stands in
    // front.
    if (camera.background == Background::Sky) sky.Draw();

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawSeeThrough(shadowed);
    DrawSprites(view);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Service<UiRenderer>().DrawWorldCanvases(view.toClip, camera.layers.bits);
}

void WorldRenderer::Gather(const SceneView& view) {
    seen.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (!view.Sees(renderer->GetObject()) || renderer->material.IsInvisible()) continue;
        const Bounds reach = ReachOf(*renderer);
        // What is wide, such as the sea, counts as far, so that it is drawn after what hides it.
        if (!view.Sees(reach)) continue;
        const Bounds& canopy = renderer->mesh.canopyReach;
        // An empty reach has no place to measure from, so it is ruled out first.
        const bool givesWay =
            !canopy.IsEmpty() &&
            canopy.Transformed(renderer->GetObject().WorldMatrix()).DistanceTo(view.eye) < kCanopyFade;
        // Measured to about the far side: a sea 10 away with a half diagonal of 50 counts as 60,
        // behind a house 20 away that counts as 21.
        seen.push_back({renderer, Distance(reach.Centre(), view.eye) + Length(reach.Size()) / 2, givesWay});
    }
    // Near to far, so that solid things hide pixels before they are shaded. `DrawSeeThrough` walks
    // the list backwards for blending.
    std::ranges::sort(seen, {}, &Seen::distance);
}

// A CPU renderer's other threads start on the pixels only when they are handed what is ready.
void WorldRenderer::DrawSolid(bool shadowed) {
    meshes.Begin();
    glEnable(GL_CULL_FACE);
    std::size_t waiting = 0;
    // Water waits until the solid parts of the whole list are drawn.
    for (const Finish finish : {Finish::Solid, Finish::Water}) {
        for (const auto& [renderer, distance, givesWay] : seen) {
            if (renderer->material.IsSeeThrough() || renderer->mesh.Indices(finish).empty()) continue;
            meshes.Draw(*renderer, finish, shadowed, givesWay);
            waiting += renderer->mesh.Indices(finish).size() / 3;
            // The count carries on from mesh to mesh, and from solid to water, until enough has
            // gathered.
            if (!onCpu || waiting < kTrianglesPerFlush) continue;
            glFlush();
            waiting = 0;
        }
    }
    glDisable(GL_CULL_FACE);
}

// A ghost's depth is laid down first, so that it shows one clean skin and not its insides.
void WorldRenderer::DrawSeeThrough(bool shadowed) {
    meshes.Begin();
    glEnable(GL_CULL_FACE);
    // The painting pass must come last. It leaves the colour mask open again and depth writes off,
    // so the sprites that follow do not hide each other.
    for (const bool paint : {false, true}) {
        glColorMask(paint, paint, paint, paint);
        glDepthMask(!paint);
        for (auto item = seen.rbegin(); item != seen.rend(); ++item) {
            const MeshRenderer& renderer = *item->renderer;
            if (renderer.material.IsSeeThrough()) meshes.Draw(renderer, Finish::Solid, shadowed);
            // Glass takes no part in the depth pass, so one pane still shows through another.
            if (paint && !renderer.mesh.Indices(Finish::Glass).empty()) meshes.Draw(renderer, Finish::Glass, shadowed);
        }
    }
    glDisable(GL_CULL_FACE);
}

void WorldRenderer::DrawSprites(const SceneView& view) {
    batch.Begin(view);
    // Halos come from `seen`, so a lamp outside the view casts none into it.
    for (const Seen& item : seen) batch.AddHalos(*item.renderer);
    for (const ParticleSystem* system : ParticleSystem::Running()) {
        if (view.Sees(system->GetObject())) batch.Add(*system);
    }
    for (const LineRenderer* line : LineRenderer::Running()) {
        if (view.Sees(line->GetObject())) batch.Add(*line);
    }
    // One batch for the three kinds, because smoke, lines and halos must be sorted among each
    // other to blend rightly.
    sprites.Draw(batch.Finish());
}

}  // namespace Quorvane
