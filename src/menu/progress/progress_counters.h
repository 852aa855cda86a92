#pragma once

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// How full a bar is: from 0 to 1.
constexpr float ShareOf(int reached, int goal) {
    return goal > 0 ? std::clamp(static_cast<float>(reached) / static_cast<float>(goal), 0.f, 1.f) : 1;
}

// One counter of a header. It swells when it changes.
class HUD_ElementUI final : public Component {
public:
    explicit HUD_ElementUI(Text& rewardAmount) : rewardAmount(rewardAmount) {}

    void SetData(std::string amount);

    Text& rewardAmount;
};

// Level, experience, credits and trophies, as the home screen and the shop show them.
struct ProgressCounters {
    // Adds a row named "Counters".
    static ProgressCounters Build(Object& parent);

    // From the live profile.
    void Show() const;
    // Also sends the trophy count to the account.
    void ShowAndReport() const;

    Object* row = nullptr;
    HUD_ElementUI* levelHUD = nullptr;
    HUD_ElementUI* xpHUD = nullptr;
    HUD_ElementUI* creditsHUD = nullptr;
    HUD_ElementUI* trophyHUD = nullptr;
    Image* xpSlider = nullptr;
};

}  // namespace Quorvane::Vantrel
