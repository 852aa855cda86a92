/*
 * Builds the controls that hold a value: typing fields, toggles, sliders, drop-downs and option
 * pickers. Each builder lays out boxes, images and texts, adds the control, and hands it pointers
 * to the parts it has to move or rewrite. Signals then tie the control to sounds and to its looks.
 * Texts that show a value start empty here and are left for the control to fill. A drop-down's
 * rows are not built with it but by a stored callback.
 */
#include "kit/style/fields.h"

#include "kit/style/style.h"

namespace Quorvane::Utilities::UI {
namespace {

constexpr float kIconSize = 42;

Object& AddWell(Object& parent, std::string name, const Placement& placement) {
    Object& object = AddBox(parent, std::move(name), placement);
    Image& well = object.Add<Image>(Palette::kWell, kControlRadius);
    well.borderColor = Palette::kEdge;
    well.blocksPointer = true;
    return object;
}

void BuildTypingArea(Object& viewport, TextField& field, std::string placeholder) {
    // The typed text is as wide as its content and can outgrow the viewport, so whatever sticks
    // out has to be cut off.
    viewport.Add<Clip>();
    // Starts with no width, so no highlight shows until the field widens it.
    field.selection =
        &BoxOf(AddBox(viewport, "Selection", At(Anchor::kLeft, {0, 0}, {0, 52})).Add<Image>(Palette::kDeepViolet, 6.f));
    field.placeholder = &AddText(viewport, "Placeholder", std::move(placeholder),
                                 kBodyText.Left().In(Palette::kMuted.WithAlpha(0.65f)), Fill());
    field.shown = &AddText(viewport, "Typed", "", kBodyText.Left(), At(Anchor::kLeft, {0, 0}, {kFit, kFill}));
    field.caret = &BoxOf(AddBox(viewport, "Caret", At(Anchor::kLeft, {0, 0}, {3, 46})).Add<Image>(Palette::kViolet));
}

// Reads the options and the current value at the time of the call, so rows reflect what the
// drop-down holds when its list is built, not when AddDropdown ran.
void BuildDropdownList(Dropdown& dropdown, Object& list) {
    DressAsPanel(list, kControlRadius).color = Color::Hex(0x24244A);
    list.Add<Entrance>(0.96f);
    Object& rows = AddScrollView(list, "Rows", Fill(Insets::All(12)));
    rows.Add<LineLayout>(LineLayout::kColumn);
    for (int index = 0; index < std::ssize(dropdown.Options()); ++index) {
        const std::string& option = dropdown.Options()[index];
        // The Tab kind makes the row selectable, which lets the next line mark the current choice.
        UIButton& row = AddButton(rows, option, option, ButtonKind::Tab, Sized(kFill, dropdown.rowHeight));
        row.isSelected = index == dropdown.Value();
        // The index is captured by value because the loop variable changes. Choosing by index also
        // keeps two options with equal text apart, though their rows share a name.
        row.button->onClick.Connect(&dropdown, [&dropdown, index] { dropdown.Choose(index); });
    }
}

UIText& AddArrow(Object& parent, std::string name, std::string_view icon, Vec2 side) {
    Object& arrow = AddBox(parent, std::move(name), At(side, {0, 0}, {kTouchSize, kFill}));
    Image& glow = arrow.Add<Image>(kClear, kControlRadius);
    // The glow is clear, yet it makes the whole arrow box respond to the pointer and not just the
    // icon.
    glow.blocksPointer = true;
    AddPicture(arrow, "Icon", IconPath(icon), Sized(kIconSize, kIconSize));
    UIText& widget = arrow.Add<UIText>();
    widget.image = &glow;
    return widget;
}

}  // namespace

UIInputField& AddInputField(Object& parent, std::string name, std::string placeholder, const Placement& placement,
                            std::string_view icon) {
    const BuildScope scope;
    Object& object = AddWell(parent, std::move(name), placement);
    Image& ring = object.Add<Image>(kClear, kControlRadius);
    ring.outline = 3;
    object.Add<LineLayout>(LineLayout::kRow, Space::kS, Insets::Sides(Space::kM, 0));
    if (!icon.empty()) AddPicture(object, "Icon", IconPath(icon), Sized(kIconSize, kIconSize), Palette::kMuted);

    TextField& field = object.Add<TextField>();
    BuildTypingArea(AddBox(object, "Viewport"), field, std::move(placeholder));
    field.onUsed.Connect(UISoundEffect::PlayClick);

    // The ring follows the keyboard, also when the tab key moves that.
    UIInputField& widget = object.Add<UIInputField>();
    widget.inputField = &field;
    widget.image = &ring;
    // Focus drives the widget's selection, and the ring is the image that the widget was given, so
    // no other code here has to show or hide it.
    field.onFocus.Connect(&widget, [&widget](bool focused) { focused ? widget.Select() : widget.Unselect(); });
    return widget;
}

Toggle& AddToggle(Object& parent, std::string name, std::string caption, const Placement& placement) {
    Object& object = AddRow(parent, std::move(name), placement, Space::kS, Anchor::kLeft);
    // An invisible image over the whole row lets a press on the caption or the gap count, not only
    // one on the box.
    object.Add<Image>(kClear).blocksPointer = true;
    Image& box = AddBox(object, "Box", Sized(56, 56)).Add<Image>(Palette::kWell, 16.f);
    box.borderColor = Palette::kMuted.WithAlpha(0.5f);
    Image& tick = AddPicture(box.GetObject(), "Tick", IconPath("check"), Fill(Insets::All(Space::kXS)), kClear);
    AddText(object, "Caption", std::move(caption), kCaptionText.In(kWhite), Sized(kFit, kFill));

    Toggle& toggle = object.Add<Toggle>();
    toggle.onUsed.Connect(UISoundEffect::PlayChange);
    // Painting hangs on onShow and the sound on onUsed, so the look does not depend on the handler
    // that clicks. The box and tick are captured by reference and must live as long as the toggle;
    // both sit beneath its object.
    toggle.onShow.Connect([&box, &tick](bool on) {
        box.color = on ? Palette::kDeepViolet : Palette::kWell;
        tick.color = on ? kWhite : kClear;
        Bump(box.GetObject(), 0.15f);
    });
    return toggle;
}

UISlider& AddSlider(Object& parent, std::string name, const Placement& placement) {
    constexpr float kHandleSize = 52, kValueWidth = 80;
    const BuildScope scope;
    Object& object = AddBox(parent, std::move(name), placement);
    object.Add<Image>(kClear).blocksPointer = true;
    // The lane is inset so that a handle centred on either end of the track stays inside the
    // control and clears the number. At a width of 500 the track runs from 26 to 394, the handle
    // reaches from 0 to 420, and the value takes the last 80.
    Object& lane = AddBox(object, "Lane", Fill({.left = kHandleSize / 2, .right = kValueWidth + kHandleSize / 2}));
    Object& track = AddBox(lane, "Track", Sized(kFill, 18));
    track.Add<Image>(Palette::kWell, Image::kRound).borderColor = Palette::kEdge;

    Slider& slider = object.Add<Slider>();
    slider.track = &BoxOf(track);
    slider.fill = &BoxOf(AddBox(track, "Fill").Add<Image>(Palette::kViolet, Image::kRound));
    Image& handle = AddBox(track, "Handle", Sized(kHandleSize, kHandleSize)).Add<Image>(kWhite, Image::kRound);
    handle.borderColor = kWhite;
    handle.borderWidth = 6;
    slider.handle = &BoxOf(handle);

    UISlider& widget = object.Add<UISlider>();
    widget.slider = &slider;
    widget.image = &handle;
    widget.imageStyle = StyleType::LightImageStyle;
    widget.valueText = &AddText(object, "Value", "", kHeadingText.OfSize(38).Right(),
                                At(Anchor::kRight, {0, 0}, {kValueWidth, kFill}));
    slider.onUsed.Connect(UISlider::ClickSoundEffect);
    slider.onShow.Connect(&widget, &UISlider::ShowValue);
    return widget;
}

Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement) {
    Object& object = AddWell(parent, std::move(name), placement);
    object.Add<LineLayout>(LineLayout::kRow, Space::kS, Insets::Sides(Space::kM, 0));
    Dropdown& dropdown = object.Add<Dropdown>();
    dropdown.caption = &AddText(object, "Caption", "", kBodyText.Left());
    AddPicture(object, "Arrow", IconPath("chevron_down"), Sized(kIconSize, kIconSize));
    // std::ref is needed because bind_front would otherwise store a copy of the drop-down, and the
    // rows would then read and change that copy. What remains to be passed is the list object.
    dropdown.buildList = std::bind_front(BuildDropdownList, std::ref(dropdown));
    dropdown.onUsed.Connect(UISoundEffect::PlayClick);
    return dropdown;
}

UIOptions& AddOptions(Object& parent, std::string name, const Placement& placement) {
    const BuildScope scope;
    Object& object = AddWell(parent, std::move(name), placement);
    UIOptions& options = object.Add<UIOptions>();
    // The side insets equal the width of the arrows, so a long option does not run beneath them.
    options.optionText = &AddText(object, "Option", "", kHeadingText.OfSize(40), Fill(Insets::Sides(kTouchSize, 0)));
    options.prevText = &AddArrow(object, "Prev", "chevron_left", Anchor::kLeft);
    options.nextText = &AddArrow(object, "Next", "chevron_right", Anchor::kRight);
    return options;
}

}  // namespace Quorvane::Utilities::UI
