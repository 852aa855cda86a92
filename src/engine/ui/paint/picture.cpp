/*
 * Loads a picture and renders it at a wanted size. An SVG's source is kept, because Render decodes
 * it again each time.
 */
#include "engine/ui/paint/picture.h"

#include "engine/content/content.h"

namespace Quorvane {

Picture Picture::Load(Content& content, const std::string& path) {
    const std::string bytes = content.Read(path);
    auto decoded = Bitmap::Decode(bytes);
    if (!decoded) throw ContentError(path, "this is not a picture");

    Picture picture;
    picture.bitmap = std::move(*decoded);
    if (path.ends_with(".svg")) picture.svg = bytes;
    return picture;
}

Bitmap Picture::Render(Int2 size) const {
    if (!svg.empty()) return Bitmap::DecodeSvg(svg, size).value_or(Bitmap());
    // Limited on each axis: asking 100 x 100 of a 200 x 50 picture gives 100 x 50.
    return bitmap.Resized(glm::min(size, bitmap.size));
}

}  // namespace Quorvane
