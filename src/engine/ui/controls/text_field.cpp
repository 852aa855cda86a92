/*
 * Edits one line of UTF-8 text from keys, typed input and the clipboard, for whichever field holds
 * the keyboard. Activate takes the keyboard from the previous holder and connects the input
 * signals; Deactivate undoes this and reports the result. Edits while focused go through Replace,
 * which works in characters, not bytes. MoveCaret then clamps the caret, drops the selection and
 * calls Show, which rebuilds the visible line from the state.
 */
#include "engine/ui/controls/text_field.h"

#include "base/text.h"
#include "engine/scene/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace Quorvane {
namespace {

constexpr float kCaretMargin = 6;

struct Focus {
    Handle<TextField> field;
};

// Drops line breaks, control characters and malformed bytes, as a paste may bring.
std::string Printable(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        // Kept so that the character's original bytes can be copied whole, however many
        // PopCharacter takes off.
        const std::string_view before = text;
        const char32_t character = PopCharacter(text);
        if (character >= ' ' && character != 0x7F && character != 0xFFFD)
            kept += before.substr(0, before.size() - text.size());
    }
    return kept;
}

}  // namespace

void TextField::SetText(std::string_view newText, bool notify) {
    const std::string old = std::exchange(text, FirstCharacters(Printable(newText), characterLimit));
    // The byte count is at least the character count, so MoveCaret clamps it to the end: "né" has
    // 3 bytes and puts the caret at 2.
    MoveCaret(text.size());
    if (notify && text != old) onValueChanged.Emit(text);
}

void TextField::Activate() {
    if (focused || !IsInteractable()) return;
    // The other field must let go first, because its Deactivate clears the shared typing flag that
    // is set below. A field that is no longer focused returns from it at once.
    if (TextField* other = std::exchange(Service<Focus>().field, this)) other->Deactivate();

    Input& input = Service<Input>();
    focused = input.typing = true;
    input.onKey.Connect(this, &TextField::HandleKey);
    input.onText.Connect(this, [this](const TextInput& typed) { Replace(caretPlace, caretPlace, typed.text); });
    Service<PointerRouter>().onPress.Connect(this, [this](const PointerEvent& press) {
        if (!press.over || !press.over->IsWithin(GetObject())) Deactivate();
    });
    MoveCaret(text.size());
    StartRoutine(KeepCaret());
    onFocus.Emit(true);
}

void TextField::Deactivate() {
    if (!focused) return;
    Input& input = Service<Input>();
    focused = input.typing = false;
    input.onKey.Disconnect(this);
    input.onText.Disconnect(this);
    Service<PointerRouter>().onPress.Disconnect(this);
    StopAllRoutines();
    // Comes after focused is cleared, so Show hides the caret and slides the line back to its
    // start.
    MoveCaret(0);
    onFocus.Emit(false);
    // Passes a copy, so a handler that changes the text does not alter the string being handed
    // round.
    onEndEdit.Emit(std::string(text));
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    if (!focused) onUsed.Emit();
    // Must be read before Activate, which moves the caret to the end and may slide the line under
    // the pointer.
    const float x = BoxOf(*shown).ScreenToLocal(event.position).x;
    Activate();

    // Steps past each character whose middle lies left of the press. For one between 10 and 20, a
    // press at 14 puts the caret before it and one at 16 after it.
    std::size_t place = 0;
    while (place < CharacterCount(text) && shown->WidthOf(place) + shown->WidthOf(place + 1) < 2 * x) ++place;
    MoveCaret(place);
}

void TextField::OnDisable() {
    Control::OnDisable();
    Deactivate();
}

Routine TextField::KeepCaret() {
    // Redraws every frame, which makes the caret blink, and gives the keyboard up once the field
    // stops being interactable.
    for (; IsInteractable(); co_await NextFrame()) Show();
    Deactivate();
}

void TextField::HandleKey(const KeyInput& event) {
    if (!event.down) return;
    const Input& input = Service<Input>();
    if (input.IsHeld(Key::Control)) return HandleShortcut(event.key);

    // Stays at 0 at the start, where subtracting 1 from an unsigned place would wrap round.
    const std::size_t before = caretPlace > 0 ? caretPlace - 1 : 0;
    switch (event.key) {
        case Key::Backspace: return Replace(before, caretPlace, "");
        case Key::Delete: return Replace(caretPlace, caretPlace + 1, "");
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(caretPlace + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text.size());
        case Key::Tab: return FocusNeighbour(input.IsHeld(Key::Shift) ? -1 : 1);
        case Key::Escape: return Deactivate();
        case Key::Return: Deactivate(); return onSubmit.Emit(std::string(text));
        default: return;
    }
}

void TextField::HandleShortcut(Key key) {
    Clipboard& clipboard = Service<Clipboard>();
    if (key == Key::A) allSelected = true;
    if (key == Key::V) Replace(caretPlace, caretPlace, clipboard.Text());
    if ((key == Key::C || key == Key::X) && allSelected && !password) clipboard.SetText(text);
    // With everything selected Replace ignores the two places, so this empties the text.
    if (key == Key::X && allSelected) Replace(0, 0, "");
}

void TextField::FocusNeighbour(int step) {
    auto fields = GetObject().GetInParent<Canvas>()->GetObject().GetAllInChildren<TextField>();
    // Keeps this field even if it is not interactable, so that the search below finds it.
    std::erase_if(fields, [this](const TextField* field) { return field != this && !field->IsInteractable(); });
    const auto own = std::ranges::find(fields, this) - fields.begin();
    // Adding the count keeps the index from going negative: from field 0 of 3, step -1 gives (0 -
    // 1 + 3) % 3 = 2.
    fields[(own + step + std::ssize(fields)) % std::ssize(fields)]->Activate();
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view typed) {
    const std::string head(allSelected ? "" : FirstCharacters(text, from));
    const std::string tail = allSelected ? "" : text.substr(FirstCharacters(text, to).size());
    // The inner min stops the unsigned subtraction from wrapping when the text already exceeds the
    // limit. With limit 5, text "abcd" and the caret at 2, pasting "xyz" leaves room for 1: the
    // text becomes "abxcd" and the caret goes to 3.
    const std::size_t room = characterLimit - std::min(characterLimit, CharacterCount(head + tail));
    const std::string upToCaret = head + std::string(FirstCharacters(Printable(typed), room));

    const std::string old = std::exchange(text, upToCaret + tail);
    MoveCaret(CharacterCount(upToCaret));
    if (text != old) onValueChanged.Emit(std::string(text));
}

void TextField::MoveCaret(std::size_t place) {
    caretPlace = std::min(place, CharacterCount(text));
    allSelected = false;
    // Restarts the blink, so the caret is visible right after each move or edit.
    lastActivity = Time().realTime;
    Show();
}

void TextField::Show() {
    if (!shown) return;
    shown->text = password ? "" : text;
    // One dot per character keeps caret places valid for measuring the shown line.
    for (std::size_t dots = password ? CharacterCount(text) : 0; dots > 0; --dots) shown->text += "•";
    placeholder->SetEnabled(text.empty());
    selection->GetObject().SetActive(allSelected);
    caret->GetObject().SetActive(focused && std::fmod(Time().realTime - lastActivity, 1.0) < 0.55);

    // Slides the line just enough to keep the caret in view.
    const float caretX = focused ? shown->WidthOf(caretPlace) : 0;
    const float width = focused ? shown->WidthOf(text.size()) : 0;
    const float room = focused ? BoxOf(*shown->GetObject().Parent()).Size().x - kCaretMargin : 0;
    // With room 100, width 250 and the caret at 180, scroll goes from 0 to 80 and the caret sits
    // at 100. The width term avoids a gap after the text's end, and the outer max keeps short text
    // at 0.
    scroll = std::max(0.f, std::min({std::max(scroll, caretX - room), caretX, width - room}));
    BoxOf(*shown).position.x = selection->position.x = -scroll;
    selection->size.x = width;
    caret->position.x = caretX - scroll;
}

}  // namespace Quorvane
