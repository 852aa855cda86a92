/*
 * Turns a plain box into a tappable tile with portrait, caption and highlight, and fills it for
 * either a race on offer or a team slot. Dress must come first, as every other method writes
 * through the pointers it sets.
 */
#include "match/hud/panels/race_tiles.h"

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

constexpr float kCaptionHeight = 44;

void RaceTile::Dress(Object& object) {
    DressAsCard(object);
    Image& glow = AddBox(object, "Highlight").Add<Image>(Palette::kDeepViolet.WithAlpha(0.55f), kControlRadius);
    glow.borderColor = kWhite;
    glow.borderWidth = 3;
    highlight = &glow.GetObject();
    portrait = &AddPicture(object, "Portrait", "", Fill({.top = Space::kXS, .bottom = kCaptionHeight}));
    caption = &AddText(object, "Caption", "", kHeadingText.OfSize(kSmallestText),
                       At(Anchor::kBottom, {0, 2}, {kFill, kCaptionHeight}));
    button = MakeButton(object).button;
    Highlight(false);
}

void RaceButton::SetData(std::string icon, std::string name) const {
    portrait->picture = std::move(icon);
    caption->text = std::move(name);
}

void RaceSlot::SetData(const RaceSCRO& race) {
    // Slots are refilled on every refresh, so the bump is tied to a real change of race; otherwise
    // all filled slots would jump at each tap.
    if (std::exchange(raceSCRO, &race) != &race) Bump(portrait->GetObject());
    portrait->picture = race.raceIcon;
    // Undoes the dim colour that ClearData gives the plus icon.
    portrait->color = kWhite;
    caption->text = race.raceName;
}

void RaceSlot::ClearData() {
    raceSCRO = nullptr;
    portrait->picture = IconPath("plus");
    portrait->color = Palette::kEdge;
    caption->text = "Assign Race";
}

}  // namespace Quorvane::Vantrel
