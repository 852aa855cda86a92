/*
 * Drives a text's blinking with one routine that checks its flag between whole blinks, and moves
 * an object forward frame by frame.
 */
#include "kit/messages/relays.h"

namespace Quorvane::Vantrel {

void TextOpacityBlinker::StartBlinking() {
    isBlinking = true;
    // If the last blink after a stop is still under way, setting the flag is enough: that loop
    // goes on, and no second one competes for the alpha.
    if (!blinking.IsRunning()) blinking = StartRoutine(Blink());
}

void TextOpacityBlinker::StopBlinking() {
    isBlinking = false;
    textToBlink.color = originalColor.value_or(textToBlink.color).WithAlpha(maxAlpha);
}

void TextOpacityBlinker::OnStart() {
    originalColor = textToBlink.color;
    // `OnEnable` does nothing until the original colour is known, so the first start is made here.
    OnEnable();
}

// Hiding ends the loop, perhaps with the text faded out.
void TextOpacityBlinker::OnEnable() {
    if (originalColor && isBlinking) StartBlinking();
}

Routine TextOpacityBlinker::Blink() {
    while (isBlinking) {
        co_await FadeTo(minAlpha);
        co_await FadeTo(maxAlpha);
    }
}

Routine TextOpacityBlinker::FadeTo(float alpha) {
    const float start = textToBlink.color.a;
    float elapsed = 0;
    do {
        co_await NextFrame();
        elapsed += Time().deltaTime;
        // Fading from 1 to 0 over 0.5 s, the alpha is 0.75 after 0.125 s. The last step sets the
        // target exactly, and an interval of 0 never reaches the division.
        textToBlink.color.a = elapsed < blinkInterval ? Lerp(start, alpha, elapsed / blinkInterval) : alpha;
    } while (elapsed < blinkInterval);
}

void TweenMomentum::OnFrame() {
    Object& object = GetObject();
    if (tweening) object.SetLocalPosition(object.LocalPosition() + object.Forward() * (speed * Time().deltaTime));
}

}  // namespace Quorvane::Vantrel
