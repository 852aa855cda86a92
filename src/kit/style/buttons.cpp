/*
 * Assembles buttons, links and joysticks from boxes, images and texts. AddButton and AddIconButton
 * start in AddFace, which adds a colourless face image and then calls MakeButton for the ring and
 * the click handling. Restyle paints the face and whichever of icon and caption the widget holds
 * by then, so the order of these calls decides what takes the kind's ink. It can run again later
 * to change the kind.
 */
#include "kit/style/buttons.h"

#include "kit/style/blocks.h"

namespace Quorvane::Utilities::UI {
namespace {

constexpr float kIconSize = 48;
// The share of a round button that its icon takes.
constexpr float kIconShare = 0.54f;
constexpr float kRingWidth = 4;

struct Face {
    Color top, bottomTint, edge, shadow, ink;
};

constexpr Color kShadow = kBlack.WithAlpha(0.4f);

// Quiet and Tab leave the switch and share the transparent face after it, whose white ink keeps
// the icon and caption visible.
Face FaceOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return {Color::Hex(0x8F8AFF), {0.8f, 0.56f, 0.95f}, kWhite.WithAlpha(0.3f), kShadow, kWhite};
        case ButtonKind::Secondary:
            return {Color::Hex(0x3C3C66), {0.72f, 0.72f, 0.76f}, Palette::kEdge, kShadow, kWhite};
        case ButtonKind::Reward:
            return {Color::Hex(0xFFDA66), {1, 0.76f, 0.4f}, kWhite.WithAlpha(0.45f), kShadow, Color::Hex(0x3A2300)};
        case ButtonKind::Danger:
            return {Color::Hex(0xF2794D), {0.88f, 0.66f, 0.6f}, kWhite.WithAlpha(0.25f), kShadow, kWhite};
        case ButtonKind::Glass: return {Palette::kGlass, kWhite, kWhite.WithAlpha(0.4f), kClear, kWhite};
        case ButtonKind::Quiet:
        case ButtonKind::Tab: break;
    }
    return {kClear, kWhite, kClear, kClear, kWhite};
}

UIButton& AddFace(Object& parent, std::string name, const Placement& placement, float radius) {
    Object& object = AddBox(parent, std::move(name), placement);
    Image& face = object.Add<Image>(kClear, radius);
    face.shadowBlur = 8;
    face.shadowOffset = {0, -5};
    UIButton& widget = MakeButton(object, radius);
    widget.face = &face;
    return widget;
}

}  // namespace

// Sets no face, icon or caption on the widget. Restyle writes through the face without a check, so
// assign one before restyling a button made directly here.
UIButton& MakeButton(Object& object, float radius) {
    Image& ring = object.Add<Image>(kClear, radius);
    ring.outline = kRingWidth;
    ring.blocksPointer = true;

    UIButton& widget = object.Add<UIButton>();
    widget.image = &ring;
    widget.button = &object.Add<Button>();
    widget.button->onUsed.Connect(UIButton::ClickSoundEffect);
    return widget;
}

UIButton& AddButton(Object& parent, std::string name, std::string caption, ButtonKind kind, const Placement& placement,
                    std::string_view icon) {
    UIButton& widget = AddFace(parent, std::move(name), placement, kControlRadius);
    Object& object = widget.GetObject();
    // A button that is as wide as its content gets 40 of padding at each side instead of 16.
    const bool fits = placement.size.x == kFit;
    object.Add<LineLayout>(LineLayout::kRow, Space::kS, Insets::Sides(fits ? Space::kL : Space::kS, 0));
    if (!icon.empty()) widget.icon = &AddPicture(object, "Icon", IconPath(icon), Sized(kIconSize, kIconSize));
    // Without an icon the caption fills the row. With one it shrinks to its text, so that the two
    // sit together as a group.
    widget.caption = &AddText(object, "Caption", std::move(caption), kHeadingText.OfSize(40),
                              Sized(icon.empty() ? kFill : kFit, kFill));
    Restyle(widget, kind);
    return widget;
}

UIButton& AddIconButton(Object& parent, std::string name, std::string_view icon, ButtonKind kind,
                        const Placement& placement, std::string caption) {
    UIButton& widget = AddFace(parent, std::move(name), placement, Image::kRound);
    Object& object = widget.GetObject();
    // Runs from 0.23 to 0.77 of the button on both axes, so the icon grows with it: about 52 in a
    // button of 96.
    widget.icon =
        &AddPicture(object, "Icon", IconPath(icon), {Vec2(0.5f - kIconShare / 2), Vec2(0.5f + kIconShare / 2)});
    // Runs before the caption exists, so the caption keeps the heading style's white. Reward's
    // dark ink reaches only the icon.
    Restyle(widget, kind);
    if (!caption.empty()) {
        widget.caption = &AddText(object, "Caption", std::move(caption), kHeadingText.OfSize(kSmallestText).Outlined(),
                                  At(Anchor::kBottom, {0, -40}, {kFit, 40}));
    }
    return widget;
}

void Restyle(UIButton& button, ButtonKind kind) {
    const Face look = FaceOf(kind);
    button.face->color = look.top;
    button.face->bottomTint = look.bottomTint;
    button.face->borderColor = look.edge;
    button.face->shadowColor = look.shadow;
    if (button.icon) button.icon->color = look.ink;
    // A caption with a visible outline keeps its own colour, whatever the kind.
    if (button.caption && button.caption->outlineColor.a == 0) button.caption->color = look.ink;

    // Both values are written on each call, so a button can become a Tab and later get its ring
    // back.
    button.selectable = kind == ButtonKind::Tab;
    button.image->outline = button.selectable ? 0 : kRingWidth;
}

UIText& AddLink(Object& parent, std::string name, std::string text, const Placement& placement) {
    Text& label = AddText(parent, std::move(name), std::move(text), kCaptionText, placement);
    label.blocksPointer = true;
    UIText& link = label.GetObject().Add<UIText>();
    link.text = link.label = &label;
    link.labelStyle = LabelType::InteractableTheme;
    link.interactableLabelStyle = LabelType::InteractableLight;
    return link;
}

Joystick& AddJoystick(Object& parent, std::string name, const Placement& placement) {
    Object& object = AddBox(parent, std::move(name), placement);
    Image& base = object.Add<Image>(Palette::kGlass.WithAlpha(0.4f), Image::kRound);
    base.borderColor = kWhite.WithAlpha(0.4f);
    base.borderWidth = 3;
    base.blocksPointer = true;
    AddPicture(object, "Marks", IconPath("stick_marks"), Fill(), kWhite.WithAlpha(0.55f));

    // Knob and reach are shares of the given width: 200 gives a knob of 84 and a reach of 72. The
    // width must therefore be a real length, not kFill or kFit.
    const float knobSize = placement.size.x * 0.42f;
    Image& knob = AddBox(object, "Knob", Sized(knobSize, knobSize)).Add<Image>(kWhite.WithAlpha(0.92f), Image::kRound);
    knob.bottomTint = Color::Hex(0xB4B0F0);
    knob.shadowColor = kShadow;
    knob.shadowBlur = 10;

    Joystick& joystick = object.Add<Joystick>();
    joystick.knob = &BoxOf(knob);
    joystick.reach = placement.size.x * 0.36f;
    return joystick;
}

}  // namespace Quorvane::Utilities::UI
