/*
 * Draws a finished picture into another surface through the edge shader, and tells by the GL
 * renderer's name whether that suits. Depth testing is left off afterwards.
 */
#include "engine/render/edge_filter.h"

#include <GLES3/gl3.h>

#include "base/text.h"
#include "engine/render/scene_view.h"

namespace Quorvane {

bool EdgeFilter::SuitsRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // llvmpipe is Mesa's CPU renderer. Without a current context the name is null.
    return name && Contains(name, "llvmpipe");
}

void EdgeFilter::Apply(const Framebuffer& source, const Surface& target) const {
    Bind(target);
    glDisable(GL_DEPTH_TEST);
    shader.Use();
    glUniform2f(pixelSize, 1.f / static_cast<float>(target.size.x), 1.f / static_cast<float>(target.size.y));
    source.BindPicture();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Service<DrawCounts>().Add(3);
}

}  // namespace Quorvane
