/*
 * Builds a round portrait inside a ring and lets the ring follow the character's health. Build
 * assembles the layers, OnFrame moves the ring a little each frame, and GreyOut ends that for good
 * by swapping the portrait for a skull. Within this class, nothing switches it back on after
 * GreyOut.
 */
#include "match/hud/panels/team_indicator.h"

#include "kit/style/style.h"
#include "match/character/playable_character.h"
#include "match/character/playable_character_data.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

constexpr float kSize = 88;

TeamIndicator& TeamIndicator::Build(Object& row, PlayableCharacter* character, Color color) {
    Object& object = AddBox(row, "Indicator", Sized(kSize, kSize));
    auto& indicator = object.Add<TeamIndicator>();
    indicator.character = character;
    object.Add<Image>(Palette::kPanel, Image::kRound);

    // Without a character or a race the portrait falls back to the plain user icon.
    const RaceSCRO* race = character ? character->Race() : nullptr;
    indicator.portrait =
        &AddPicture(object, "Portrait", race ? race->raceIcon : IconPath("user"), Fill(Insets::All(8)));
    indicator.portrait->cornerRadius = Image::kRound;
    indicator.ring = &AddBox(object, "Health").Add<Image>(color, Image::kRound);
    indicator.ring->outline = 7;
    indicator.ring->fillMethod = Image::FillMethod::Radial;

    indicator.greyOutMark = &AddPicture(object, "Out", IconPath("skull"), Sized(48, 48), Palette::kMuted).GetObject();
    indicator.greyOutMark->SetActive(false);
    indicator.highlight = &AddBox(object, "Highlight", Fill(Insets::All(-5)));
    indicator.highlight->Add<Image>(kWhite, Image::kRound).outline = 4;
    AddPicture(*indicator.highlight, "Arrow", IconPath("chevron_up"), At(Anchor::kBottom, {0, -34}, {40, 40}));
    indicator.highlight->Add<Pulse>(0.05f);
    indicator.Highlight(false);
    return indicator;
}

void TeamIndicator::Highlight(bool on) const {
    highlight->SetActive(on);
}

void TeamIndicator::GreyOut() {
    // Switched off first, so that OnFrame no longer pulls the ring back to the health share after
    // it is filled below.
    SetEnabled(false);
    Highlight(false);
    ring->fillAmount = 1;
    ring->color = Palette::kEdge;
    portrait->SetEnabled(false);
    greyOutMark->SetActive(true);
    Bump(GetObject(), 0.35f);
}

void TeamIndicator::OnFrame() {
    if (!character) return;
    const PlayableCharacterData& data = *character->playableCharacterData;
    // The floor of 1 avoids dividing by zero while the maximum is still 0.
    const float share = static_cast<float>(data.CurrentHealth) / static_cast<float>(std::max(data.MaxHealth.Get(), 1));
    const float step = Time().deltaTime;
    // Moves by at most the frame's seconds: a drop from full to 40% takes 0.6 seconds.
    ring->fillAmount += std::clamp(share - ring->fillAmount, -step, step);
}

}  // namespace Quorvane::Vantrel
