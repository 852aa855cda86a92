#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace Quorvane {

// One line of text to type. The parts are wired by its builder: `shown`, `caret` and `selection` are children of a
// clipped viewport, anchored at its left.
class TextField final : public Control {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText, bool notify = true);

    bool IsFocused() const { return focused; }
    void Activate();
    // Raises `onEndEdit` if it had the keyboard.
    void Deactivate();

    void OnPointerDown(const PointerEvent& event) override;

    bool password = false;
    std::size_t characterLimit = 256;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;  // however the keyboard is given up
    Signal<const std::string&> onSubmit;   // by the return key, after `onEndEdit`
    Signal<bool> onFocus;

    Text* shown = nullptr;
    Text* placeholder = nullptr;
    Box* caret = nullptr;
    Box* selection = nullptr;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    Routine KeepCaret();

    void HandleKey(const KeyInput& event);
    void HandleShortcut(Key key);
    void FocusNeighbour(int step);
    // Replaces the characters between two places, or everything when all is selected.
    void Replace(std::size_t from, std::size_t to, std::string_view typed);
    void MoveCaret(std::size_t place);
    void Show();

    std::string text;
    std::size_t caretPlace = 0;  // in characters
    bool focused = false;
    bool allSelected = false;
    double lastActivity = 0;
    float scroll = 0;
};

}  // namespace Quorvane
