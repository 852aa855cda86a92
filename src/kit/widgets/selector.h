#pragma once

#include "base/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "kit/widgets/ui_inputs.h"
#include "kit/widgets/ui_theme.h"

namespace Quorvane::Utilities::UI {

// The base of every widget of the kit: five visual states, styled by a theme.
class Selector : public Component, public PointerHandler {
public:
    static constexpr int kExecutionOrder = -100;

    void InitLabelTheme();
    // One that is not interactable is drawn at half opacity and ignores pointers.
    void SetInteractable(bool value);
    void OnInteractableChange();

    void Normal() { ShowEffect(SelectType::Normal); }
    void Highlight();
    void Select();
    void Unselect();
    // Every change of state comes through here.
    void ShowEffect(SelectType type);
    // Only applies a state's style.
    void SetEffect(SelectType type);

    CanvasGroup& GetCanvasGroup();
    CanvasGroup& AddCanvasGroup();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent&) override { ShowEffect(SelectType::Pressed); }
    void OnPointerUp(const PointerEvent&) override { ShowEffect(SelectType::Highlight); }

    const UIThemeNSettings* uiTheme = &UIThemeNSettings::Standard();
    Text* label = nullptr;
    LabelType labelStyle = LabelType::TextP2;
    LabelType interactableLabelStyle = LabelType::InteractableTheme;
    Image* image = nullptr;
    StyleType imageStyle = StyleType::FieldImageStyle;
    std::vector<Text*> texts;
    StyleType textStyle = StyleType::LightTextStyle;
    bool interactable = true;
    bool selectable = false;

    // For one that is not `selectable`, this means that it is highlighted.
    bool isSelected = false;
    Signal<Selector&> onPointerEnter;
    Signal<Selector&> onHighlight;

protected:
    void OnStart() override;
    void OnDisable() override { Normal(); }

    bool TakesKeys() const { return interactable && isSelected; }

    const UIInputsData* inputsData = &kNoKeys;

private:
    void StyleLabel(LabelType type);
};

// The record that widgets of this theme read.
const UIInputsData& KeysFor(const UIThemeNSettings& theme);

// Colours a title bar from the theme.
class UITitleBar final : public Component {
public:
    UITitleBar(Image& titleBar, Text& titleText) : titleBar(titleBar), titleText(titleText) {}

    const UIThemeNSettings* uiTheme = &UIThemeNSettings::Standard();

private:
    void OnStart() override;

    Image& titleBar;
    Text& titleText;
};

}  // namespace Quorvane::Utilities::UI
