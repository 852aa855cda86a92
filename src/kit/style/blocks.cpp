/*
 * Builds the pieces of a screen as small trees of objects: each function adds a box under the
 * parent and gives it the components it needs. Larger pieces are made from smaller ones, as a
 * dialog is from a scrim and a panel. What comes back is the part the caller goes on to work with,
 * which is often not the outermost object: the safe area inside a canvas, the fill inside a bar,
 * the content inside a scroll view.
 */
#include "kit/style/blocks.h"

#include "kit/style/motion.h"

namespace Quorvane::Utilities::UI {

// Further than any notch reaches.
constexpr float kBeyondSafeArea = 400;
constexpr float kThumbWidth = 6;

Object& AddScreen(Object& parent, std::string name, int sortOrder) {
    Object& canvas = AddBox(parent, "Canvas");
    canvas.Add<Canvas>(sortOrder);
    Object& screen = AddBox(canvas, std::move(name));
    screen.Add<SafeArea>();
    return screen;
}

Object& AddRow(Object& parent, std::string name, const Placement& placement, float spacing, Vec2 align) {
    return AddBox(parent, std::move(name), placement)
        .Add<LineLayout>(LineLayout::kRow, spacing, Insets(), align)
        .GetObject();
}

Object& AddColumn(Object& parent, std::string name, const Placement& placement, float spacing, Vec2 align) {
    return AddBox(parent, std::move(name), placement)
        .Add<LineLayout>(LineLayout::kColumn, spacing, Insets(), align)
        .GetObject();
}

Object& AddSpring(Object& parent) {
    return AddBox(parent, "Spring");
}

Image& DressAsPanel(Object& object, float radius) {
    Image& surface = object.Add<Image>(Palette::kPanel, radius);
    surface.bottomTint = {0.7f, 0.7f, 0.74f};
    surface.borderColor = Palette::kEdge;
    // Panels that merely tell something, such as toasts, switch this off again on the image
    // returned.
    surface.blocksPointer = true;
    return surface;
}

Object& AddPanel(Object& parent, std::string name, const Placement& placement) {
    return DressAsPanel(AddBox(parent, std::move(name), placement)).GetObject();
}

Image& DressAsCard(Object& object) {
    Image& surface = object.Add<Image>(Palette::kCard, kControlRadius);
    // The edge is fainter than a panel's. Pointer blocking is left at the image's default, so a
    // card that must stop pointers has to set it.
    surface.borderColor = Palette::kEdge.WithAlpha(0.08f);
    return surface;
}

Object& AddCard(Object& parent, std::string name, const Placement& placement) {
    return DressAsCard(AddBox(parent, std::move(name), placement)).GetObject();
}

Object& AddScrim(Object& parent, std::string name) {
    Object& scrim = AddBox(parent, std::move(name), Fill().Floating());
    // The scrim's own box ends at the safe area, so the shade is a separate child whose negative
    // insets carry it 400 units past every side. The scrim keeps its bounds, and a dialog's body
    // is laid out within them.
    AddBox(scrim, "Shade", Fill(Insets::All(-kBeyondSafeArea))).Add<Image>(Palette::kScrim).blocksPointer = true;
    scrim.Add<Entrance>(1.f);
    return scrim;
}

Dialog AddDialog(Object& parent, std::string name, float width) {
    Object& root = AddScrim(parent, std::move(name));
    Object& body = AddPanel(root, "Body", Sized(width, kFit));
    // The panel colour is translucent; full alpha keeps the dimmed screen from showing through
    // behind the dialog's text.
    body.Get<Image>()->color.a = 1;
    body.Add<LineLayout>(LineLayout::kColumn, Space::kM, Insets::All(Space::kL + Space::kXS));
    body.Add<Entrance>();
    // Both are given because they serve different ends: content goes into the body, but hiding the
    // body alone would leave the shade up, still stopping pointers.
    return {root, body};
}

Text& AddText(Object& parent, std::string name, std::string text, const TextLook& look, const Placement& placement) {
    Text& added = AddBox(parent, std::move(name), placement).Add<Text>(std::move(text));
    added.typeface = look.typeface;
    added.size = look.size;
    // The floor for shrinking is the same for all texts; a look cannot change it.
    added.smallestSize = kSmallestText;
    added.color = look.color;
    added.fontStyle = look.fontStyle;
    added.align = look.align;
    added.wrap = look.wrap;
    if (look.outlined) added.outlineColor = Palette::kInk;
    return added;
}

Image& AddPicture(Object& parent, std::string name, std::string path, const Placement& placement, Color tint) {
    return AddBox(parent, std::move(name), placement).Add<Image>(std::move(path), tint);
}

std::string IconPath(std::string_view icon) {
    // "refresh" gives "icons/ui/refresh.svg". Whether there is such an icon is not checked here.
    return "icons/ui/" + std::string(icon) + ".svg";
}

Image& AddBar(Object& parent, std::string name, Color color, const Placement& placement) {
    Object& bar = AddBox(parent, std::move(name), placement);
    bar.Add<Image>(Palette::kWell.WithAlpha(0.75f), Image::kRound).borderColor = Palette::kEdge;
    // The inset of 3 leaves a rim of the trough in view even when the bar is full.
    Image& fill = AddBox(bar, "Fill", Fill(Insets::All(3))).Add<Image>(color, Image::kRound);
    fill.bottomTint = {0.78f, 0.74f, 0.82f};
    return fill;
}

Object& AddSpinner(Object& parent, std::string name, const Placement& placement) {
    constexpr float kLine = 9;
    Object& spinner = AddBox(parent, std::move(name), placement);
    spinner.Add<Image>(Palette::kEdge, Image::kRound).outline = kLine;

    Object& arc = AddBox(spinner, "Arc");
    Image& line = arc.Add<Image>(Palette::kViolet, Image::kRound);
    // The same line width as the ring beneath, so that the arc covers it exactly.
    line.outline = kLine;
    line.fillMethod = Image::FillMethod::Radial;
    // Three tenths of the circle, an arc of 108 degrees. Only the arc turns; the ring would look
    // the same at any angle.
    line.fillAmount = 0.3f;
    arc.Add<Spin>(380.f);
    return spinner;
}

Object& AddScrollView(Object& parent, std::string name, const Placement& placement, bool vertical) {
    Object& view = AddBox(parent, std::move(name), placement);
    // Invisible, but it lets the view catch pointers in the gaps between items too.
    view.Add<Image>(kClear).blocksPointer = true;
    view.Add<Clip>();
    ScrollView& scroll = view.Add<ScrollView>(vertical);
    Object& content = AddBox(view, "Content");
    scroll.content = &BoxOf(content);

    // The thumb lies along the scrolling direction: at the right edge for a vertical view, at the
    // bottom for a horizontal one.
    const Placement edge =
        vertical ? At(Anchor::kRight, {0, 0}, {kThumbWidth, kFill}) : At(Anchor::kBottom, {0, 0}, {kFill, kThumbWidth});
    // A child of the view and not of the content, or it would scroll away with the items.
    scroll.thumb =
        &BoxOf(AddBox(view, "Thumb", edge.Floating()).Add<Image>(Palette::kMuted.WithAlpha(0.45f), Image::kRound));
    return content;
}

Object& AddScrollList(Object& parent, std::string name, const Placement& placement, float spacing) {
    Object& content = AddScrollView(parent, std::move(name), placement);
    // The inset on the right makes room at the edge where the thumb runs.
    content.Add<LineLayout>(LineLayout::kColumn, spacing, Insets{.right = Space::kS}, Anchor::kTop);
    return content;
}

}  // namespace Quorvane::Utilities::UI
