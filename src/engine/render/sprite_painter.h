#pragma once

#include <span>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

namespace Quorvane {

// Draws a batch of sprites in one call.
class SpritePainter {
public:
    SpritePainter();
    SpritePainter(const SpritePainter&) = delete;
    ~SpritePainter();

    // Of too many, the farthest are left out.
    void Draw(std::span<const SpriteBatch::Quad> quads);

private:
    SceneShader shader{"sprite"};
    Texture atlas{PaintSpriteAtlas()};
    unsigned vertexArray = 0;
    unsigned buffers[2]{};
};

}  // namespace Quorvane
