#pragma once

#include "engine/render/texture.h"
#include "engine/ui/paint/graphic.h"

namespace Quorvane {

class Picture;

// A rounded rectangle in `color`, or a picture tinted by it.
class Image final : public Graphic {
public:
    enum class Fit {
        Contain,  // all of the picture, in its own shape
        Cover,    // all of the box, cropping the picture
        Stretch,
    };
    enum class FillMethod { Horizontal, Vertical, Radial };  // from the left, from the bottom, clockwise from the top

    // As a radius: as round as can be.
    static constexpr float kRound = 1e4f;

    explicit Image(Color tint = kWhite, float cornerRadius = 0) : cornerRadius(cornerRadius) { color = tint; }
    explicit Image(std::string picture, Color tint = kWhite) : picture(std::move(picture)), showsShape(false) {
        color = tint;
    }

    void Paint(Painter& painter, const Rect& rect) const override;

    // A path under the content folder. One that cannot be loaded is logged once and shows nothing.
    std::string picture;
    Fit fit = Fit::Contain;
    float slice = 0;  // above 0, a border of this many of the picture's own pixels keeps its size

    float cornerRadius = 0;
    float outline = 0;          // above 0, the shape is only a line of this width
    float blur = 0;             // softens the shape's edge, as for a glow
    Color bottomTint = kWhite;  // multiplies `color` towards the bottom

    Color borderColor = kClear;
    float borderWidth = 2;
    Color shadowColor = kClear;
    float shadowBlur = 16;
    Vec2 shadowOffset{0, -8};

    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

private:
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintPicture(Painter& painter, const Rect& rect, const Picture& source) const;
    const Picture* FindPicture() const;

    // One made for pictures shows nothing while it has none.
    bool showsShape = true;
    mutable std::string loadedPath;
    mutable const Picture* loaded = nullptr;
};

// Shows a texture that changes or comes from outside: a camera's view, a web page, a download.
class RawImage final : public Graphic {
public:
    explicit RawImage(std::shared_ptr<Texture> texture = nullptr) : texture(std::move(texture)) {}

    void Paint(Painter& painter, const Rect& rect) const override;

    std::shared_ptr<Texture> texture;
    bool keepShape = false;          // fit it inside the box instead of stretching it
    bool circular = false;           // show only the circle inside the box
    Rect shownPart{{0, 0}, {1, 1}};  // of the texture, from its bottom left
};

}  // namespace Quorvane
