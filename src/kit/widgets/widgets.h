#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "kit/widgets/selector.h"
#include "kit/widgets/ui_sounds.h"

namespace Quorvane::Utilities::UI {

class UIButton final : public Selector {
public:
    static void ClickSoundEffect() { UISoundEffect::PlayClick(); }

    Button* button = nullptr;  // its `onClick` carries the action
    // Its caption and its picture, where it has them.
    Text* caption = nullptr;
    Image* icon = nullptr;
    Image* face = nullptr;

private:
    void OnFrame() override;
};

class UIInputField final : public Selector {
public:
    void OnPointerClick(const PointerEvent&) override { inputField->Activate(); }
    // It keeps its highlight while the player types.
    void OnPointerExit(const PointerEvent&) override {}
    // From now on, letters turn to upper case as they are typed or pasted.
    void KeepUpperCase();

    TextField* inputField = nullptr;
};

// A text that can be clicked, or copied by a click.
class UIText final : public Selector {
public:
    static void ClickSoundEffect1() { UISoundEffect::PlayClick(); }
    static void ClickSoundEffect2() { UISoundEffect::PlayChange(); }

    void OnPointerClick(const PointerEvent& event) override;

    Text* text = nullptr;
    bool canCopyText = false;
    Signal<> onClick;
    Signal<UIText&> onCopied;
};

class UISlider final : public Selector {
public:
    static void ClickSoundEffect() { UISoundEffect::PlayChange(); }

    void OnChange();
    void ShowValue();

    Slider* slider = nullptr;
    Text* valueText = nullptr;
    bool useContinousInput = true;

private:
    void OnEnable() override { OnChange(); }
    void OnFrame() override;
    bool HeldStepIsDue();

    float sliderMoveDebounce = 0.1f;
    float sliderMoveTimer = 0;
    float holdTime = 0;
    float inputMove = 0;
};

}  // namespace Quorvane::Utilities::UI
