#include "kit/messages/message_lines.h"

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

void FadingLine::StartFading() {
    originalColor = textToFade->color;
    StartRoutine(FadeOut(fadeDuration));
}

void FadingLine::ShowFading(std::string message, float seconds) {
    textToFade->text = std::move(message);
    StartRoutine(FadeOut(seconds));
}

// Fades may overlap: the newest runs last in each frame, so its colour is the one that shows.
Routine FadingLine::FadeOut(float seconds) {
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        elapsed += Time().deltaTime;
        textToFade->color = originalColor.WithAlpha(1 - std::min(1.f, elapsed / seconds));
    }
}

void WarningText::DisableText() {
    StopAllRoutines();
    textToFade->color = originalColor;
}

void WarningText::Warn(std::string message, float seconds) {
    if (auto* audioSource = GetObject().Get<AudioSource>()) audioSource->Play();
    LogError("{}", message);
    ShowFading(std::move(message), seconds);
}

WarningText& AddWarningLine(Object& parent) {
    Object& screen = AddScreen(parent, "Warning", SortOrder::kMessages);
    // Its own colour is invisible, so that `DisableText` hides it.
    const TextLook look = kHeadingText.OfSize(54).Wrapped().Outlined().In(Palette::kAlert.WithAlpha(0));
    // On a dark plate, since the sky behind it can be as light as the text.
    Object& plate = AddColumn(screen, "Plate", At(Anchor::kTop, {0, -170}, {kFit, kFit}), 0);
    plate.Get<LineLayout>()->padding = Insets::Sides(Space::kL, Space::kS);
    Image& backing = DressAsPanel(plate, kControlRadius);
    backing.blocksPointer = false;  // it says something; it must not stop a tap on what lies beneath
    Text& line = AddText(plate, "Line", "", look, Sized(1500, kFit));
    plate.Add<LineBacking>(backing, line);
    screen.Add<AudioSource>("ui/warning");
    return screen.Add<WarningText>(line);
}

TextFade& AddBannerLine(Object& parent) {
    Object& screen = AddScreen(parent, "Banner", SortOrder::kBanner);
    return screen.Add<TextFade>(
        AddText(screen, "Line", "", kTitleText.OfSize(76).Outlined(), At(Anchor::kTop, {0, -210}, {1300, 100})));
}

}  // namespace Quorvane::Vantrel
