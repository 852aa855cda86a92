/*
 * Fills a theme from a data file, derives its style tables from the base colours, and answers
 * lookups by style and state. Load reads the base values first and builds the tables afterwards,
 * because the tables hold copies of the colours. A lookup finds a row by its style type and then
 * lets GetValue pick the entry for the state.
 */
#include "kit/widgets/ui_theme.h"

#include "engine/content/data_field.h"

namespace Quorvane::Utilities::UI {

UIThemeNSettings UIThemeNSettings::Load(Content& content, const std::string& path) {
    const DataField data = DataField::Load(content, path);
    UIThemeNSettings theme;
    // The field's present value is passed as the fallback, so that a key the data lacks leaves the
    // built-in default.
    const auto read = [&data](const char* key, auto& field) { field = data.Or(key, field); };
    read("selectorDevice", theme.selectorDevice);
    read("darkColor", theme.darkColor);
    read("lightColor", theme.lightColor);
    read("lightColorFade", theme.lightColorFade);
    read("themeColor", theme.themeColor);
    read("themeColorDark", theme.themeColorDark);
    read("themeTitleColor", theme.themeTitleColor);
    read("transparent", theme.transparent);
    // The constructor has already built the tables from the defaults; without this second build
    // they would ignore the colours just read.
    theme.BuildStyles();
    return theme;
}

const UIThemeNSettings& UIThemeNSettings::Standard() {
    return LoadAsset<UIThemeNSettings>("data/theme.json");
}

FontStyle UIThemeNSettings::GetTextFontStyle(StyleType styleType, SelectType selectType) const {
    return GetValue(textstyles.at(styleType).FontStyle, selectType);
}

Color UIThemeNSettings::GetTextColor(StyleType styleType, SelectType selectType) const {
    return GetValue(textstyles.at(styleType).TextColor, selectType);
}

Color UIThemeNSettings::GetImageColor(StyleType styleType, SelectType selectType) const {
    return GetValue(imagestyles.at(styleType).ImageColor, selectType);
}

void UIThemeNSettings::BuildStyles() {
    using enum FontStyle;
    using enum StyleType;
    labelstyles = {
        {LabelType::TextP1, {Bold, lightColor}},
        {LabelType::TextP2, {Normal, lightColor}},
        {LabelType::TextP3, {Normal, lightColorFade}},
        {LabelType::InteractableTheme, {Bold, themeColor}},
        {LabelType::InteractableLight, {Bold, lightColor}},
        {LabelType::InteractableDark, {Bold, darkColor}},
    };
    for (const auto& [type, color] : {std::pair(DarkTextStyle, darkColor), {LightTextStyle, lightColor}}) {
        textstyles[type].SetFontStyle(Normal, Bold, Bold, Bold, Normal);
        textstyles[type].SetColorStyle(color, color, color, color, color);
    }
    // The values run Normal, Highlight, Selected, Pressed, Disabled. A field image is thus
    // transparent at rest and when disabled, themeColor when highlighted or selected, and
    // themeColorDark while pressed.
    for (const auto& [type, atRest] :
         {std::pair(DarkImageStyle, darkColor), {LightImageStyle, lightColor}, {FieldImageStyle, transparent}}) {
        imagestyles[type].SetColorStyle(atRest, themeColor, themeColor, themeColorDark, atRest);
    }
}

}  // namespace Quorvane::Utilities::UI
