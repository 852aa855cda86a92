#pragma once

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// One tab of the shop.
class ShopCategoryButton final : public Component {
public:
    static constexpr Color highlightColor = Utilities::UI::Palette::kGold;

    // `name` is also its label.
    static ShopCategoryButton& Build(Object& parent, const std::string& name, std::string_view icon);

    void ToggleHighlight(bool on) const;
    static void ToggleOffAllHighlightedCategoryButtons();

    Utilities::UI::UIButton* widget = nullptr;
};

}  // namespace Quorvane::Vantrel
