#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace Quorvane {

// A choice from a list that opens over everything else, below the control or, where there is no room, above it.
class Dropdown final : public Control {
public:
    Dropdown() { pressedScale = 0.97f; }

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index, bool notify = true);  // clamped

    bool IsOpen() const { return popup && popup->IsAlive(); }
    void Close();
    // For the list's rows: sets the value and closes.
    void Choose(int index);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> onValueChanged;

    Text* caption = nullptr;
    float rowHeight = 96;
    // Fills the box that it is given with the list.
    std::function<void(Object& list)> buildList;

private:
    void OnDisable() override;
    Placement ListPlacement(float pixelsPerUnit) const;

    std::vector<std::string> options;
    int value = 0;
    Handle<Object> popup;
};

}  // namespace Quorvane
