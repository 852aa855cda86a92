#include "kit/widgets/selectors_navigator.h"

namespace Quorvane::Utilities::UI {
namespace {

constexpr float kKeyThreshold = 0.5f;

// The gap from one selector to another in a direction, then how far off its line the other lies.
// The gap is above 0 only for one that lies wholly beyond.
std::pair<float, float> Remoteness(const SelectorData& from, const SelectorData& to, Vec2 direction) {
    const Vec2 off = glm::abs(to.anchoredPos - from.anchoredPos);
    if (direction.x < -kKeyThreshold) return {from.leftPos - to.rightPos, off.y};
    if (direction.x > kKeyThreshold) return {to.leftPos - from.rightPos, off.y};
    if (direction.y < -kKeyThreshold) return {from.bottomPos - to.topPos, off.x};
    if (direction.y > kKeyThreshold) return {to.bottomPos - from.topPos, off.x};
    return {0, 0};
}

}  // namespace

void SelectorsNavigator::UpdateSelection() {
    if (selectorIndex < 0 || selectorIndex >= std::ssize(allSelectorsData)) return;
    if (Selector* selector = allSelectorsData[selectorIndex].selector) UpdateSelection(*selector);
    if (UIInputs::instance()) ScrollToSelected();
}

void SelectorsNavigator::UpdateSelection(Selector& selector) {
    for (const SelectorData& data : allSelectorsData) {
        if (data.selector) data.selector->Normal();
    }
    selector.Highlight();
    highlightedSelector = selector;
}

Selector* SelectorsNavigator::GetClosestSelector(Vec2 direction) const {
    const auto from = std::ranges::find(allSelectorsData, highlightedSelector.Get(),
                                        [](const auto& data) { return data.selector.Get(); });
    if (from == allSelectorsData.end()) return nullptr;

    const SelectorData* closest = nullptr;
    for (const SelectorData& candidate : allSelectorsData) {
        const auto remoteness = Remoteness(*from, candidate, direction);
        if (!candidate.selector || remoteness.first <= 0) continue;
        if (!closest || remoteness < Remoteness(*from, *closest, direction)) closest = &candidate;
    }
    return closest ? closest->selector.Get() : nullptr;
}

void SelectorsNavigator::ScrollToSelected() {
    if (scrollView && highlightedSelector && !uiInputsData->usingMouse) scrollView->Center(BoxOf(*highlightedSelector));
}

void SelectorsNavigator::SetInteractable(bool value) {
    interactable = value;
    for (const SelectorData& data : allSelectorsData) {
        if (data.selector) data.selector->interactable = value;
    }
}

void SelectorsNavigator::OnEnable() {
    uiInputsData = &KeysFor(*uiTheme);
    scrollView = selectorType == SelectorType::grid ? nullptr : GetObject().Get<ScrollView>();
    if (Canvas* canvas = GetObject().GetInParent<Canvas>()) canvas->Rebuild();

    allSelectorsData.clear();
    const Object& holder = scrollView ? scrollView->content->GetObject() : GetObject();
    for (Selector* selector : holder.GetAllInChildren<Selector>()) Enlist(*selector);

    if (uiTheme->selectorDevice == SelectorDevice::keyboard) return;
    selectorIndex = 0;
    UpdateSelection();
}

// A selector's own start resets its look, after the first highlight was given.
void SelectorsNavigator::OnStart() {
    if (highlightedSelector) highlightedSelector->ShowEffect(SelectType::Highlight);
}

void SelectorsNavigator::OnDisable() {
    for (const SelectorData& data : allSelectorsData) {
        if (data.selector) data.selector->onPointerEnter.Disconnect(this);
    }
}

void SelectorsNavigator::OnFrame() {
    if (!interactable || allSelectorsData.empty()) return;
    const UIInputsData& keys = *uiInputsData;
    if (selectorType == SelectorType::tabs) {
        StepIndex(keys.leftTab ? -1 : keys.rightTab);
    } else if (selectorType == SelectorType::grid) {
        if (Selector* closest = GetClosestSelector(keys.move)) UpdateSelection(*closest);
    } else if (const float back = !scrollView || scrollView->vertical ? keys.move.y : -keys.move.x;
               std::abs(back) > kKeyThreshold) {
        StepIndex(back > 0 ? -1 : 1);
    }
}

void SelectorsNavigator::Enlist(Selector& selector) {
    selector.onPointerEnter.Connect(this, &SelectorsNavigator::FollowPointer);
    const Rect rect = BoxOf(selector).RectInParent();
    allSelectorsData.push_back({selector, rect.Center(), rect.min.x, rect.max.x, rect.max.y, rect.min.y});
}

void SelectorsNavigator::FollowPointer(Selector& selector) {
    if (!interactable) return;
    if (selectorType == SelectorType::grid) return UpdateSelection(selector);
    const auto found =
        std::ranges::find(allSelectorsData, &selector, [](const auto& data) { return data.selector.Get(); });
    selectorIndex = static_cast<int>(found - allSelectorsData.begin());
    UpdateSelection();
}

void SelectorsNavigator::StepIndex(int step) {
    const int count = static_cast<int>(allSelectorsData.size());
    selectorIndex = (selectorIndex + step + count) % count;
    UpdateSelection();
}

}  // namespace Quorvane::Utilities::UI
