#include "kit/widgets/selector.h"

namespace Quorvane::Utilities::UI {
namespace {

constexpr float kDisabledAlpha = 0.5f;

bool IsLit(SelectType type) {
    return type == SelectType::Highlight || type == SelectType::Selected;
}

}  // namespace

void Selector::OnStart() {
    inputsData = &KeysFor(*uiTheme);
    InitLabelTheme();
    SetInteractable(interactable);
}

void Selector::InitLabelTheme() {
    StyleLabel(labelStyle);
}

void Selector::SetInteractable(bool value) {
    interactable = value;
    GetCanvasGroup().SetEnabled(!value);
    OnInteractableChange();
}

void Selector::OnInteractableChange() {
    interactable ? Normal() : SetEffect(SelectType::Disabled);
}

void Selector::Highlight() {
    if (!interactable) return;
    onHighlight.Emit(*this);
    ShowEffect(SelectType::Highlight);
}

void Selector::Select() {
    if (!interactable) return;
    isSelected = true;
    ShowEffect(SelectType::Selected);
}

void Selector::Unselect() {
    if (!interactable) return;
    isSelected = false;
    ShowEffect(SelectType::Normal);
}

void Selector::ShowEffect(SelectType type) {
    if (!interactable) return;
    if (!selectable) isSelected = IsLit(type);
    SetEffect(selectable && isSelected ? SelectType::Selected : type);
}

void Selector::SetEffect(SelectType type) {
    if (image) image->color = uiTheme->GetImageColor(imageStyle, type);
    for (Text* text : texts) {
        text->color = uiTheme->GetTextColor(textStyle, type);
        text->fontStyle = uiTheme->GetTextFontStyle(textStyle, type);
    }
    StyleLabel(IsLit(type) ? interactableLabelStyle : labelStyle);
}

CanvasGroup& Selector::GetCanvasGroup() {
    CanvasGroup* group = GetObject().Get<CanvasGroup>();
    return group ? *group : AddCanvasGroup();
}

CanvasGroup& Selector::AddCanvasGroup() {
    CanvasGroup& group = GetObject().Add<CanvasGroup>();
    group.interactable = false;
    group.alpha = kDisabledAlpha;
    return group;
}

void Selector::OnPointerEnter(const PointerEvent&) {
    if (!interactable) return;
    onPointerEnter.Emit(*this);
    ShowEffect(SelectType::Highlight);
}

// Where keys move the highlight, it stays where the pointer left it.
void Selector::OnPointerExit(const PointerEvent&) {
    if (uiTheme->selectorDevice == SelectorDevice::keyboard) Normal();
}

void Selector::StyleLabel(LabelType type) {
    if (!label) return;
    const LabelStyle style = uiTheme->GetLabelStyle(type);
    label->color = style.textColor;
    label->fontStyle = style.fontStyle;
}

const UIInputsData& KeysFor(const UIThemeNSettings& theme) {
    const UIInputs* poller = UIInputs::instance();
    return poller && theme.selectorDevice != SelectorDevice::keyboard ? poller->inputsData : kNoKeys;
}

void UITitleBar::OnStart() {
    titleBar.color = uiTheme->themeTitleColor;
    titleText.color = uiTheme->lightColor;
}

}  // namespace Quorvane::Utilities::UI
