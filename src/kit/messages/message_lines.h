#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quorvane::Vantrel {

// A line of text that fades away.
class FadingLine : public Component {
public:
    FadingLine(Text& textToFade, float fadeDuration)
        : textToFade(&textToFade), fadeDuration(fadeDuration), originalColor(textToFade.color) {}

    // Takes the line's present colour as its own, and fades it.
    void StartFading();

    Text* const textToFade;
    float fadeDuration;
    Color originalColor;

protected:
    void ShowFading(std::string message, float seconds);

private:
    Routine FadeOut(float seconds);
};

// A plate behind a fading line, which fades with it.
class LineBacking final : public Component {
public:
    LineBacking(Image& plate, const Text& line)
        : plate(plate), line(line), alpha(plate.color.a), borderAlpha(plate.borderColor.a) {}

private:
    void OnLateFrame() override {
        plate.color.a = alpha * line.color.a;
        plate.borderColor.a = borderAlpha * line.color.a;
    }

    Image& plate;
    const Text& line;
    float alpha, borderAlpha;
};

// The menu's warning line.
class WarningText final : public Singleton<WarningText, FadingLine> {
public:
    explicit WarningText(Text& textToFade) : Singleton(textToFade, 2) {}

    // Also sounds, and goes to the log.
    void DisplayWarningText(std::string message) { Warn(std::move(message), fadeDuration); }
    void DisplayWarningTextLonger(std::string message) { Warn(std::move(message), 5); }
    void DisableText();

private:
    void OnWake() override { BecomeInstance(); }
    void Warn(std::string message, float seconds);
};

// The match's banner line.
class TextFade final : public Singleton<TextFade, FadingLine> {
public:
    explicit TextFade(Text& textToFade) : Singleton(textToFade, 6) {}

    void DisplayTurnText(std::string message) { ShowFading(std::move(message), fadeDuration); }
    // Stays, in the line's present colour, until the next text.
    void DisplayMessage(std::string message) { textToFade->text = std::move(message); }

private:
    void OnWake() override { BecomeInstance(); }
};

// Each on a canvas of its own.
WarningText& AddWarningLine(Object& parent);
TextFade& AddBannerLine(Object& parent);

}  // namespace Quorvane::Vantrel
