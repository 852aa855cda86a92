/*
 * Sets up an offscreen target whose depth is a renderbuffer. Its colour is a multisampled
 * renderbuffer, or a texture if there are no samples, so that shaders can read it directly.
 */
#include "engine/render/framebuffer.h"

#include <GLES3/gl3.h>

namespace Quorvane {

Framebuffer::Framebuffer(const Format& format) : format(format), surface{.size = format.size} {
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum storage) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this makes ordinary storage, so depth needs no second case.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glGenFramebuffers(1, &surface.framebuffer);
    glGenRenderbuffers(2, buffers);
    // The attachments below go to the framebuffer bound here, which stays bound after
    // construction.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    attach(buffers[0], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (format.samples > 0) {
        attach(buffers[1], GL_COLOR_ATTACHMENT0, format.alpha ? GL_RGBA8 : GL_RGB8);
    } else {
        picture = std::make_unique<Texture>(format.size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->Bind(), 0);
    }
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &surface.framebuffer);
    glDeleteRenderbuffers(2, buffers);
}

void Framebuffer::CopyTo(const Surface& target) const {
    const Int2 size = format.size;
    Bind(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    // GLES resolves samples only between equal rectangles and matching formats, hence the demands
    // on `target`.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The source is still bound for reading; this makes `target` current for both reading and
    // drawing.
    Bind(target);
}

void Bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.size.x, surface.size.y);
}

}  // namespace Quorvane
