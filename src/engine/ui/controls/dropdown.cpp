/*
 * Keeps a clamped choice and shows the list in a popup canvas of its own. A click builds the
 * popup; Choose, a click outside, new options or disabling destroy it.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Quorvane {

constexpr int kPopupSortOrder = 30000;
constexpr float kGap = 12;

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    // Clamps the old choice to the new list without a signal: choice 4 becomes 2 among three
    // options.
    SetValue(value, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // Cast before subtracting, so an empty list gives 0 rather than wrapping around.
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (caption) caption->text = options.empty() ? "" : options[index];
    if (std::exchange(value, index) != index && notify) onValueChanged.Emit(index);
}

void Dropdown::Close() {
    if (popup) popup->Destroy();
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || IsOpen() || options.empty()) return;
    onUsed.Emit();

    const BuildScope scope;
    popup = GetObject().AddChild("Popup");
    const Canvas& canvas = popup->Add<Canvas>(kPopupSortOrder);
    // Added before the list, and so beneath it: it catches clicks that miss the list.
    Object& outside = AddBox(*popup, "Outside");
    outside.Add<Image>(kClear).blocksPointer = true;
    outside.Add<Button>().onClick.Connect(this, &Dropdown::Close);
    buildList(AddBox(*popup, "List", ListPlacement(canvas.PixelsPerUnit())));
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

Placement Dropdown::ListPlacement(float pixelsPerUnit) const {
    const Box& box = BoxOf(*this);
    const Rect own = Rect::FromSize(box.ScreenRect().Center() / pixelsPerUnit - box.Size() / 2.f, box.Size());
    const float roomBelow = own.min.y - 2 * kGap;
    const float roomAbove = Service<Screen>().size.y / pixelsPerUnit - own.max.y - 2 * kGap;
    const float wanted = rowHeight * options.size() + 2 * kGap;

    // Below is used if the list fits there or if there is no more room above. Five rows of 96 want
    // 504; with 276 below and 656 above, the list opens above at its full height.
    const bool below = roomBelow >= std::min(wanted, roomAbove);
    const float height = std::min(wanted, below ? roomBelow : roomAbove);
    return At(Anchor::kBottomLeft, {own.min.x, below ? own.min.y - kGap - height : own.max.y + kGap},
              {own.Size().x, height});
}

}  // namespace Quorvane
