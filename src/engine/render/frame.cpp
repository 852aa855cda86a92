/*
 * Draws the world and the interface into a surface, and can read the result back as a bitmap.
 * Captures use a framebuffer of their own, which is gone when they return.
 */
#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/app.h"

namespace Quorvane {
namespace {

Bitmap ReadBack(const Surface& surface) {
    Bitmap picture(surface.size);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    for (int y = 0; y < surface.size.y; ++y) {
        // GL counts rows from the bottom and the bitmap from the top: of 100 rows, GL's row 0
        // lands in row 99.
        glReadPixels(0, y, surface.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, surface.size.y - 1 - y));
    }
    // Blending can leave any alpha behind, but a finished picture is opaque.
    for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace

void DrawFrame(const Surface& surface) {
    auto& ui = Service<UiRenderer>();
    Service<WorldRenderer>().Draw(surface, [&] { ui.PaintScreenCanvases(); });
    ui.SubmitScreenCanvases(surface.size);
    glFlush();
}

Bitmap CaptureFrame() {
    // Has no samples, as `glReadPixels` cannot read a multisampled framebuffer.
    const Framebuffer aside({.size = Service<Screen>().size});
    DrawFrame(aside.surface);
    return ReadBack(aside.surface);
}

Bitmap CaptureWorld(Int2 size) {
    const Framebuffer aside({.size = size});
    // The device's screen takes on the wanted size for this one draw and gets its real size back
    // right after it.
    const Int2 realSize = std::exchange(Service<Screen>().size, size);
    Service<WorldRenderer>().Draw(aside.surface);
    Service<Screen>().size = realSize;
    return ReadBack(aside.surface);
}

}  // namespace Quorvane
