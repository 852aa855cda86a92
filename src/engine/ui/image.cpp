/*
 * Paints images as rounded shapes, content pictures or live textures. Image::Paint limits a
 * partial fill with the painter's cuts and then calls PaintWhole, which layers shadow, picture or
 * shape, and border. Pictures are rendered for their size in pixels and drawn from the atlas,
 * while RawImage draws its texture directly. The cuts are shared painter state, so each method
 * that sets them empties them again.
 */
#include "engine/ui/image.h"

#include "engine/content/content.h"
#include "engine/ui/paint/picture.h"
#include "engine/ui/paint/shapes.h"

namespace Quorvane {
namespace {

// A direction measured from the top: 0 turns points up and 0.25 points right.
Vec2 Clockwise(float turns) {
    return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
}

// Paints what lies between two hands of a clock, at most half a turn apart.
void PaintWedge(Painter& painter, Vec2 center, float from, float to, const auto& paint) {
    // Each cut keeps the side its direction points to. From 0 to 0.25 the directions are right and
    // up, which leaves the top right quarter. Two such cuts cannot describe more than half a turn,
    // so larger fills take two wedges.
    const Painter::Cut cuts[] = {{center, Clockwise(from + 0.25f)}, {center, Clockwise(to - 0.25f)}};
    painter.cuts = cuts;
    paint();
    // The cuts live in a local array, so the painter must let go of them before this returns.
    painter.cuts = {};
}

Bitmap RenderToFill(const Picture& source, Int2 size, bool crop, float cornerRadius) {
    const Vec2 natural = source.NaturalSize(), wanted(size);
    // To crop, the picture is scaled until it covers both sides. A 200 by 100 picture for a 100 by
    // 100 box stays 200 wide, and the paste offset of -50 takes its middle.
    const Vec2 whole = crop ? natural * std::max(wanted.x / natural.x, wanted.y / natural.y) : wanted;
    Bitmap bitmap = source.Render(glm::min(Int2(glm::round(whole)), 2 * Atlas::kLargestPiece));
    // The render may be smaller than asked because of the size cap, so the crop and the corner
    // radius are scaled by what was achieved.
    const Vec2 achieved = Vec2(bitmap.size) / whole;
    if (crop) {
        Bitmap middle(glm::min(Int2(glm::round(wanted * achieved)), bitmap.size));
        middle.Paste(bitmap, (middle.size - bitmap.size) / 2);
        bitmap = std::move(middle);
    }
    if (cornerRadius > 0) RoundCorners(bitmap, cornerRadius * achieved.x);
    return bitmap;
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) const {
    const auto paint = [&] { PaintWhole(painter, rect); };
    if (fillAmount >= 1) return paint();
    // Written as a negation so that NaN paints nothing too.
    if (!(fillAmount > 0)) return;

    if (fillMethod == FillMethod::Radial) {
        PaintWedge(painter, rect.Center(), 0, std::min(fillAmount, 0.5f), paint);
        if (fillAmount > 0.5f) PaintWedge(painter, rect.Center(), 0.5f, fillAmount, paint);
        return;
    }
    const Painter::Cut cut{rect.min + rect.Size() * fillAmount,
                           fillMethod == FillMethod::Vertical ? Vec2(0, -1) : Vec2(-1, 0)};
    painter.cuts = {&cut, 1};
    paint();
    painter.cuts = {};
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    // The shadow fades along with the image's own alpha.
    const Color shadow = shadowColor.WithAlpha(shadowColor.a * color.a);
    PaintRounded(painter, rect.Moved(shadowOffset), {.radius = cornerRadius, .blur = shadowBlur}, shadow);
    if (const Picture* source = FindPicture()) {
        PaintPicture(painter, rect, *source);
    } else if (showsShape && picture.empty()) {
        PaintRounded(painter, rect, {cornerRadius, outline, blur}, {color, color * bottomTint});
    }
    PaintRounded(painter, rect, {cornerRadius, borderWidth}, borderColor);
}

void Image::PaintPicture(Painter& painter, const Rect& box, const Picture& source) const {
    const float scale = painter.PixelsPerUnit();
    const Rect rect = fit == Fit::Contain && slice == 0 ? box.Fitted(source.NaturalSize()) : box;
    // A sliced picture is rendered at its natural size, whatever the box, since only its middle is
    // to stretch.
    const Vec2 pixels = (slice > 0 ? source.NaturalSize() : rect.Size()) * scale;
    // Lowers the resolution evenly when the longer side exceeds the largest atlas piece: twice
    // that length gives 0.5.
    const float shrink = std::min(1.f, Atlas::kLargestPiece / std::max(pixels.x, pixels.y));
    const Int2 size = glm::round(pixels * shrink);
    if (size.x < 1 || size.y < 1) return;

    const int radius = static_cast<int>(cornerRadius * scale * shrink);
    // The key holds every input of RenderToFill: source, size, radius and whether to crop. A new
    // input must join it, or images that differ in it would share a piece.
    const Atlas::Entry& entry = painter.atlas.Find({&source, {size.x, size.y, radius, fit == Fit::Cover}}, [&] {
        return Atlas::Piece{RenderToFill(source, size, fit == Fit::Cover, radius)};
    });
    const Tint tint{color, color * bottomTint};
    if (slice > 0)
        return painter.Sliced(painter.Snap(rect), entry, slice, slice * entry.size.x / source.NaturalSize().x, tint);
    // Draws at the rounded pixel size turned back into units, not at the box's size. At scale 2
    // without shrinking, 101 pixels make 50.5 units, so texels and screen pixels match.
    if (entry.size.x > 0)
        painter.Quad(Rect::FromSize(painter.Snap(rect.min), Vec2(size) / (scale * shrink)), entry.uv, tint);
}

const Picture* Image::FindPicture() const {
    if (picture == loadedPath) return loaded;
    // Remembered before loading, so a path that fails is not tried and logged again at every
    // paint.
    loadedPath = picture;
    loaded = nullptr;
    try {
        if (!picture.empty()) loaded = &LoadAsset<Picture>(picture);
    } catch (const ContentError& error) {
        WriteLog(LogKind::Exception, error.what());
    }
    return loaded;
}

void RawImage::Paint(Painter& painter, const Rect& box) const {
    if (!texture || texture->Size().x < 1 || texture->Size().y < 1) return;
    const Rect rect = painter.Snap(keepShape ? box.Fitted(Vec2(texture->Size()) * shownPart.Size()) : box);
    Rect uv = shownPart;
    // Swaps top and bottom for textures whose first row is the top one.
    if (!texture->IsBottomUp()) uv = {{uv.min.x, 1 - uv.min.y}, {uv.max.x, 1 - uv.max.y}};
    if (!circular) return painter.Quad(rect, uv, color, texture.get());

    // Builds the circle from 48 wedges of 7.5 degrees. Two cuts bound each wedge at its hands and
    // the third trims it with a straight edge touching the circle at the wedge's middle, so the
    // corners stand out by only about 0.2 percent.
    constexpr int kWedges = 48;
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
    for (int i = 0; i < kWedges; ++i) {
        const Vec2 outwards = Clockwise((i + 0.5f) / kWedges);
        const Painter::Cut cuts[] = {{rect.Center(), Clockwise(static_cast<float>(i) / kWedges + 0.25f)},
                                     {rect.Center(), -Clockwise((i + 1.f) / kWedges + 0.25f)},
                                     {rect.Center() + outwards * radius, -outwards}};
        painter.cuts = cuts;
        painter.Quad(rect, uv, color, texture.get());
    }
    painter.cuts = {};
}

}  // namespace Quorvane
