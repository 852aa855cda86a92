#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/app.h"

namespace Quorvane {
namespace {

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, Int2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

Bitmap ReadBack(const Surface& surface) {
    Bitmap picture(surface.size);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    for (int y = 0; y < surface.size.y; ++y) {
        glReadPixels(0, y, surface.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, surface.size.y - 1 - y));
    }
    for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace

void DrawFrame(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.size.x, surface.size.y);
    glClearColor(0.05f, 0.05f, 0.09f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Service<UiRenderer>().DrawScreenCanvases(surface.size);
}

Bitmap CaptureFrame() {
    Surface surface{.size = Service<Screen>().size};
    GLuint buffers[2];
    glGenFramebuffers(1, &surface.framebuffer);
    glGenRenderbuffers(2, buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    AttachBuffer(buffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, surface.size);
    AttachBuffer(buffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, surface.size);

    DrawFrame(surface);
    Bitmap picture = ReadBack(surface);

    glDeleteFramebuffers(1, &surface.framebuffer);
    glDeleteRenderbuffers(2, buffers);
    return picture;
}

}  // namespace Quorvane
