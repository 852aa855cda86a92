#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "kit/widgets/selector.h"

namespace Quorvane::Utilities::UI {

enum class SelectorType { scrollSingleDirection, grid, tabs };

// Where a selector lay when its navigator was enabled.
struct SelectorData {
    Handle<Selector> selector;
    Vec2 anchoredPos;
    float leftPos, rightPos, topPos, bottomPos;
};

// Moves a highlight across the selectors under it with the keys. Lists and tabs need a scroll view on its object.
class SelectorsNavigator final : public Component {
public:
    explicit SelectorsNavigator(SelectorType selectorType) : selectorType(selectorType) {}

    // Highlights the one at `selectorIndex`, and scrolls to it.
    void UpdateSelection();
    void UpdateSelection(Selector& selector);
    // The nearest one wholly beyond the highlighted one; a horizontal direction goes before a vertical one.
    Selector* GetClosestSelector(Vec2 direction) const;
    void ScrollToSelected();
    // Writes the selectors' flags without restyling them.
    void SetInteractable(bool value);

    const SelectorType selectorType;
    const UIThemeNSettings* uiTheme = &UIThemeNSettings::Standard();
    Handle<Selector> highlightedSelector;
    int selectorIndex = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    void Enlist(Selector& selector);
    void FollowPointer(Selector& selector);
    void StepIndex(int step);

    ScrollView* scrollView = nullptr;
    const UIInputsData* uiInputsData = &kNoKeys;
    std::vector<SelectorData> allSelectorsData;  // in the order of the tree
    bool interactable = true;
};

}  // namespace Quorvane::Utilities::UI
