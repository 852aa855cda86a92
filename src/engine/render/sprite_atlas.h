#pragma once

#include "engine/platform/bitmap.h"
#include "engine/render/particle_effect.h"

namespace Quorvane {

// Every `SpriteShape` in white, side by side.
Bitmap PaintSpriteAtlas();
// Where a shape's `point`, from (-1, -1) to (1, 1), lies in it.
Vec2 AtlasPoint(SpriteShape shape, Vec2 point);

}  // namespace Quorvane
