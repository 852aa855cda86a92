/*
 * Keeps a picture in memory until it is first bound, then moves it to the graphics card.
 * `SetPixels` only marks it stale, and the next `Bind` uploads it.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Quorvane {

Texture::~Texture() {
    if (name) glDeleteTextures(1, &name);
}

void Texture::SetPixels(Bitmap bitmap) {
    size = bitmap.size;
    pending = std::move(bitmap);
    bottomUp = false;
    stale = true;
}

unsigned Texture::Bind() {
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (std::exchange(stale, false)) Upload();
    return name;
}

void Texture::Patch(Int2 corner, const Bitmap& bitmap) {
    // This also uploads a waiting picture first, which would otherwise overwrite the patch later.
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Texture::Upload() {
    const Bitmap bitmap = std::exchange(pending, {});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default filter reads mipmaps, and without them the texture would count as incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace Quorvane
