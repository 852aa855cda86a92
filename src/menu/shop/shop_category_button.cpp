/*
 * Builds a shop tab and paints it lit or plain. A click first has ShopManager dim the tabs in its
 * list, then lights the clicked one; in the other order that tab would go dark too.
 */
#include "menu/shop/shop_category_button.h"

#include "menu/shop/shop_manager.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

ShopCategoryButton& ShopCategoryButton::Build(Object& parent, const std::string& name, std::string_view icon) {
    UIButton& widget = AddButton(parent, name, name, ButtonKind::Quiet, Sized(kFill, kTouchSize), icon);
    widget.GetObject().Get<LineLayout>()->align = Anchor::kLeft;
    ShopCategoryButton& tab = widget.GetObject().Add<ShopCategoryButton>();
    tab.widget = &widget;
    widget.button->onClick.Connect([&tab] {
        ToggleOffAllHighlightedCategoryButtons();
        tab.ToggleHighlight(true);
    });
    return tab;
}

// Button kind and colours change together: a lit tab is Secondary with gold, an unlit one Quiet
// with white.
void ShopCategoryButton::ToggleHighlight(bool on) const {
    Restyle(*widget, on ? ButtonKind::Secondary : ButtonKind::Quiet);
    widget->caption->color = widget->icon->color = on ? highlightColor : kWhite;
}

void ShopCategoryButton::ToggleOffAllHighlightedCategoryButtons() {
    ShopManager::Instance()->ToggleOffAllHighlightedCategoryButtons();
}

}  // namespace Quorvane::Vantrel
