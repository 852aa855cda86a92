#pragma once

#include "base/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace Quorvane::Vantrel {

class TextOpacityBlinker final : public Component {
public:
    explicit TextOpacityBlinker(Text& textToBlink) : textToBlink(textToBlink) {}

    void StartBlinking();
    // A blink that is under way still ends.
    void StopBlinking();

    float blinkInterval = 0.5f;  // for each half of a blink
    float minAlpha = 0, maxAlpha = 1;
    bool isBlinking = true;

private:
    void OnStart() override;
    void OnEnable() override;
    Routine Blink();
    Routine FadeTo(float alpha);

    Text& textToBlink;
    std::optional<Color> originalColor;
    RoutineHandle blinking;
};

// Moves its object steadily forward, for ever.
class TweenMomentum final : public Component {
public:
    void StartTweenMomentum() { tweening = true; }

    float speed = 5;
    bool applyOnStart = true;

private:
    void OnStart() override { tweening |= applyOnStart; }
    void OnFrame() override;

    bool tweening = false;
};

class EventOnPointerDown final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { OnPointerDownEvent.Emit(); }
    void OnPointerUp(const PointerEvent&) override { OnPointerUpEvent.Emit(); }
    // It takes no part in drag handling, so this is only for others to call.
    void OnDrag(const PointerEvent&) const { OnDragEvent.Emit(); }

    Signal<> OnPointerDownEvent, OnDragEvent, OnPointerUpEvent;
};

}  // namespace Quorvane::Vantrel
