/*
 * Defines the widget states, the style rows with one value per state, and the theme that holds
 * them. The base colours are public fields; BuildStyles derives the three maps from them, and the
 * getters read the maps, not the fields. Writing to a colour field therefore changes no lookup
 * until the tables are built again, as Load does after reading. A caller passes a style and a
 * state and gets back a plain colour or font style.
 */
#pragma once

#include <map>

#include "engine/ui/text.h"

namespace Quorvane {
class Content;
}

namespace Quorvane::Utilities::UI {

enum class SelectType { Normal, Highlight, Selected, Pressed, Disabled };
enum class LabelType { TextP1, TextP2, TextP3, InteractableTheme, InteractableLight, InteractableDark };
enum class StyleType { DarkTextStyle, LightTextStyle, DarkImageStyle, LightImageStyle, FieldImageStyle };
// With `keyboard` the kit works by pointer only; with the others, widgets also read the shared key record.
enum class SelectorDevice { keyboard, gamepad, mobile };

// One value for each `SelectType`.
template <class T>
struct UIStyle {
    // The order matters: SetFontStyle and SetColorStyle fill these by position, in the same order
    // as SelectType.
    T Normal, Highlight, Selected, Pressed, Disabled;
};

struct LabelStyle {
    FontStyle fontStyle;
    Color textColor;
};

// The alias Font is needed because the member FontStyle hides the enum of the same name inside
// this struct.
struct TextStyle {
    using Font = Quorvane::FontStyle;

    void SetFontStyle(Font normal, Font highlight, Font selected, Font pressed, Font disabled) {
        FontStyle = {normal, highlight, selected, pressed, disabled};
    }
    void SetColorStyle(Color normal, Color highlight, Color selected, Color pressed, Color disabled) {
        TextColor = {normal, highlight, selected, pressed, disabled};
    }

    UIStyle<Font> FontStyle;
    UIStyle<Color> TextColor;
};

struct ImageStyle {
    void SetColorStyle(Color normal, Color highlight, Color selected, Color pressed, Color disabled) {
        ImageColor = {normal, highlight, selected, pressed, disabled};
    }

    UIStyle<Color> ImageColor;
};

// The colours and font styles of the kit's widgets in each of their states.
class UIThemeNSettings {
public:
    // Builds the tables at once, so that a theme made without a data file can already answer
    // lookups with the default colours.
    UIThemeNSettings() { BuildStyles(); }

    static UIThemeNSettings Load(Content& content, const std::string& path);
    // The game's own.
    static const UIThemeNSettings& Standard();

    LabelStyle GetLabelStyle(LabelType labelType) const { return labelstyles.at(labelType); }
    FontStyle GetTextFontStyle(StyleType styleType, SelectType selectType) const;
    Color GetTextColor(StyleType styleType, SelectType selectType) const;
    Color GetImageColor(StyleType styleType, SelectType selectType) const;

    // All zeros for a number that is no state.
    template <class T>
    static T GetValue(const UIStyle<T>& style, SelectType selectType) {
        switch (selectType) {
            case SelectType::Normal: return style.Normal;
            case SelectType::Highlight: return style.Highlight;
            case SelectType::Selected: return style.Selected;
            case SelectType::Pressed: return style.Pressed;
            case SelectType::Disabled: return style.Disabled;
        }
        // Colours return kClear by name, while T{} serves the other types, such as the font
        // styles.
        if constexpr (std::same_as<T, Color>) return kClear;
        return T{};
    }

    SelectorDevice selectorDevice = SelectorDevice::keyboard;
    Color darkColor = Color::Bytes(20, 20, 30);
    Color lightColor = Color::Bytes(255, 255, 255);
    Color lightColorFade = Color::Bytes(255, 255, 255, 150);
    Color themeColor = Color::Bytes(128, 128, 255);
    Color themeColorDark = Color::Bytes(128, 90, 255);
    Color themeTitleColor = Color::Bytes(128, 150, 255);
    Color transparent = kClear;

private:
    void BuildStyles();

    std::map<LabelType, LabelStyle> labelstyles;
    // Holds rows for DarkTextStyle and LightTextStyle, while imagestyles holds the other three
    // types. The getters use at, so asking for the text colour of an image style throws
    // std::out_of_range.
    std::map<StyleType, TextStyle> textstyles;
    std::map<StyleType, ImageStyle> imagestyles;
};

}  // namespace Quorvane::Utilities::UI
