/*
 * Passes keys, typed text, taps and scrolling to a web view and copies the pictures it paints into
 * a texture. Enabling connects the input signals and disabling releases them. Each frame claims
 * the keyboard, matches the view's size to the box, then takes a new picture if there is one.
 */
#include "engine/ui/controls/web_pane.h"

#include "engine/scene/app.h"
#include "engine/ui/canvas.h"

namespace Quorvane {
namespace {

constexpr float kWheelStepPixels = 60;

// Empty for a key that arrives as text, or means nothing to a page.
std::string_view PageKey(Key key, bool control) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::pair<Key, std::string_view> kNames[] = {
        {Key::Return, "Return"}, {Key::Backspace, "BackSpace"}, {Key::Tab, "Tab"},
        {Key::Delete, "Delete"}, {Key::Home, "Home"},           {Key::End, "End"},
        {Key::Up, "Up"},         {Key::Down, "Down"},           {Key::Left, "Left"},
        {Key::Right, "Right"},   {Key::PageUp, "Prior"},        {Key::PageDown, "Next"}};
    // Relies on the letter keys having the values 0 to 25 in alphabetical order, as the key itself
    // is the index.
    if (control && key <= Key::Z) return kLetters.substr(static_cast<std::size_t>(key), 1);
    const auto named = std::ranges::find(kNames, key, &std::pair<Key, std::string_view>::first);
    return named == std::end(kNames) ? "" : named->second;
}

// True when all pixels are equal, as no neighbouring pair differs.
bool IsBlank(const Bitmap& picture) {
    return std::ranges::adjacent_find(picture.pixels, std::not_equal_to()) == picture.pixels.end();
}

}  // namespace

void WebPane::OnWake() {
    image = &GetObject().Add<RawImage>();
    image->blocksPointer = true;
}

void WebPane::OnEnable() {
    Service<Input>().onKey.Connect(this, &WebPane::HandleKey);
    Service<Input>().onText.Connect(this, [this](const TextInput& typed) { view.Type(typed.text); });
}

void WebPane::OnDisable() {
    Input& input = Service<Input>();
    input.typing = false;
    input.onKey.Disconnect(this);
    input.onText.Disconnect(this);
}

void WebPane::OnFrame() {
    // Set again every frame, because a text field that lets go of the keyboard clears this shared
    // flag.
    Service<Input>().typing = true;
    FollowBox();
    std::optional<Bitmap> picture = view.TakePicture();
    // Single-coloured pictures are skipped only until the first real one; after that a page may
    // turn blank and is shown so.
    if (!picture || (!hasContent && IsBlank(*picture))) return;
    if (!std::exchange(hasContent, true)) image->texture = std::make_shared<Texture>(picture->size);
    image->texture->SetPixels(std::move(*picture));
}

void WebPane::OnWheel(Vec2 steps) {
    view.Scroll(ToPage(Service<Input>().MousePosition()), -steps.y * kWheelStepPixels);
}

void WebPane::FollowBox() {
    const float pixelsPerUnit = GetObject().GetInParent<Canvas>()->PixelsPerUnit();
    const Int2 wanted(glm::round(BoxOf(*this).Size() * pixelsPerUnit));
    // Resizes the view only when the rounded pixel size changes. A box 400 units wide at 1.5
    // pixels per unit gives 600 pixels and a page scale of 3.
    if (std::exchange(size, wanted) != wanted) view.Resize(size, pixelsPerUnit * kUnitsPerCssPixel);
}

void WebPane::HandleKey(const KeyInput& event) {
    const bool control = Service<Input>().IsHeld(Key::Control);
    const std::string_view key = PageKey(event.key, control);
    if (event.down && !key.empty()) view.Press(key, Service<Input>().IsHeld(Key::Shift), control);
}

Vec2 WebPane::ToPage(Vec2 pixel) const {
    const Rect rect = BoxOf(*this).ScreenRect();
    // Page positions count down from the top: with the box's top at 900, a pointer at 850 is 50
    // down the page.
    return {pixel.x - rect.min.x, rect.max.y - pixel.y};
}

}  // namespace Quorvane
