#pragma once

#include "engine/platform/bitmap.h"

namespace Quorvane {

class Content;

// A picture file of the content: a PNG, or an SVG that is drawn afresh for each size.
class Picture {
public:
    static Picture Load(Content& content, const std::string& path);

    Vec2 NaturalSize() const { return bitmap.size; }
    // Of about that size: a PNG is never enlarged, and an SVG keeps its shape.
    Bitmap Render(Int2 size) const;

private:
    std::string svg;
    Bitmap bitmap;
};

}  // namespace Quorvane
