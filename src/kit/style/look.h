#pragma once

#include "engine/ui/text.h"

// The one palette, spacing scale and set of text styles of every screen. Lengths are for 1920x1080.
namespace Quorvane::Utilities::UI {

namespace Palette {
inline constexpr Color kInk = Color::Hex(0x14141E);
inline constexpr Color kPanel = Color::Hex(0x181830, 0.93f);
inline constexpr Color kGlass = Color::Hex(0x101020, 0.62f);  // over a match, where the world must show through
inline constexpr Color kCard = Color::Hex(0xB8B8FF, 0.09f);   // raised on a panel
inline constexpr Color kWell = Color::Hex(0x05050F, 0.55f);   // sunk into a panel
inline constexpr Color kEdge = Color::Hex(0xC8C8FF, 0.16f);
inline constexpr Color kScrim = Color::Hex(0x06060F, 0.68f);

inline constexpr Color kViolet = Color::Hex(0x8080FF);  // action
inline constexpr Color kDeepViolet = Color::Hex(0x805AFF);
inline constexpr Color kGold = Color::Hex(0xFFC94A);  // rewards
inline constexpr Color kTeamRed = Color::Hex(0xFF4D5E);
inline constexpr Color kTeamBlue = Color::Hex(0x3FA9FF);
inline constexpr Color kGood = Color::Hex(0x6FE08A);
inline constexpr Color kAlert = Color::Hex(0xFF8A5C);

inline constexpr Color kMuted = Color::Hex(0xB4B4D4);
}  // namespace Palette

namespace Space {
inline constexpr float kXS = 8, kS = 16, kM = 24, kL = 40, kXL = 64;
}

inline constexpr float kPanelRadius = 32;
inline constexpr float kControlRadius = 22;
// The smallest things to touch: in the menus, and in a match.
inline constexpr float kTouchSize = 96;
inline constexpr float kMatchTouchSize = 120;
inline constexpr float kSmallestText = 30;

// Canvases, back to front. The warning line and the toasts stand over every overlay, the web view (10,000) and an
// open drop-down's list (30,000) among them, so that no dimmer ever dulls what they say.
namespace SortOrder {
inline constexpr int kScreen = 0, kHud = 10, kPopup = 100, kLoading = 200, kBanner = 300, kMessages = 40'000,
                     kDeveloper = 50'000;
}

// A style is varied where it is used, as in `kBodyText.Left().Wrapped()`.
struct TextLook {
    Typeface typeface;
    float size;
    Color color = kWhite;
    FontStyle fontStyle = FontStyle::Normal;
    Vec2 align = Anchor::kCenter;
    bool wrap = false;
    bool outlined = false;

    TextLook Aligned(Vec2 point) const { return With(&TextLook::align, point); }
    TextLook Left() const { return Aligned(Anchor::kLeft); }
    TextLook Right() const { return Aligned(Anchor::kRight); }
    TextLook In(Color other) const { return With(&TextLook::color, other); }
    TextLook OfSize(float other) const { return With(&TextLook::size, other); }
    TextLook Bold() const { return With(&TextLook::fontStyle, FontStyle::Bold); }
    TextLook Wrapped() const { return With(&TextLook::wrap, true); }
    // To be read over the world.
    TextLook Outlined() const { return With(&TextLook::outlined, true); }

private:
    template <class T>
    TextLook With(T TextLook::*field, T value) const {
        TextLook changed = *this;
        changed.*field = value;
        return changed;
    }
};

inline constexpr TextLook kBannerText{Typeface::Title, 110, kWhite, FontStyle::Bold};
inline constexpr TextLook kTitleText{Typeface::Title, 64, kWhite, FontStyle::Bold};
inline constexpr TextLook kHeadingText{Typeface::Title, 44};  // also for numbers and buttons
inline constexpr TextLook kBodyText{Typeface::Body, 34};
inline constexpr TextLook kCaptionText{Typeface::Body, kSmallestText, Palette::kMuted};

}  // namespace Quorvane::Utilities::UI
