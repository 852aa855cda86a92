/*
 * Turns pointer and key input into actions of the button, the input field, the clickable text and
 * the slider. The key paths run in OnFrame and act when TakesKeys allows it, reading the shared
 * inputsData. With continuous input the slider also waits until its hold timer says that a step is
 * due.
 */
#include "kit/widgets/widgets.h"

#include "base/text.h"

namespace Quorvane::Utilities::UI {

// A held key steps slowly at first, then fast.
constexpr float kSlowStepSeconds = 0.2f;
constexpr float kFastStepSeconds = 0.04f;
constexpr float kSlowSeconds = 2;

void UIButton::OnFrame() {
    if (TakesKeys() && inputsData->accept) button->Click();
}

void UIInputField::KeepUpperCase() {
    inputField->onValueChanged.Connect(this, [this](const std::string& text) {
        // SetText may raise onValueChanged again; the comparison ends that, because the second
        // pass finds the text already in upper case.
        if (std::string upper = ToUpper(text); upper != text) inputField->SetText(upper);
    });
}

void UIText::OnPointerClick(const PointerEvent&) {
    if (canCopyText) {
        Service<Clipboard>().SetText(text->text);
        onCopied.Emit(*this);
        // A text that is both copyable and interactable does both, but plays just the click sound.
        if (!interactable) ClickSoundEffect2();
    }
    if (interactable) {
        onClick.Emit();
        ClickSoundEffect1();
    }
}

void UISlider::OnChange() {
    ShowValue();
    ClickSoundEffect();
}

void UISlider::ShowValue() {
    if (valueText) valueText->text = fmt::format("{:.{}f}", slider->Value(), slider->wholeNumbers ? 0 : 1);
}

void UISlider::OnFrame() {
    if (!TakesKeys()) return;
    inputMove = useContinousInput ? inputsData->continousmove.x : inputsData->move.x;
    if ((useContinousInput && !HeldStepIsDue()) || inputMove == 0) return;
    // The sign of the move sets the direction and its strength is ignored: 0.3 and 1 both add one
    // step.
    slider->SetValue(slider->Value() + std::copysign(slider->wholeNumbers ? 1.f : 0.1f, inputMove));
    OnChange();
}

bool UISlider::HeldStepIsDue() {
    // Holding steps about every 0.2 seconds for the first two seconds and about every 0.04 after
    // that; letting go returns to the slow rate.
    holdTime = inputMove != 0 ? holdTime + Time().deltaTime : 0;
    sliderMoveDebounce = holdTime <= kSlowSeconds ? kSlowStepSeconds : kFastStepSeconds;
    const bool due = sliderMoveTimer >= sliderMoveDebounce;
    sliderMoveTimer = due ? 0 : sliderMoveTimer + Time().deltaTime;
    return due;
}

}  // namespace Quorvane::Utilities::UI
