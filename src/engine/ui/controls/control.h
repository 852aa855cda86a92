#pragma once

#include "base/signal.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/pointer.h"

namespace Quorvane {

// Base of the things that a player works. It needs a graphic that blocks pointers on or under its object.
class Control : public Component, public PointerHandler {
public:
    // When false it is drawn at half opacity and does nothing.
    bool interactable = true;
    // Its object dips to this scale while it is held.
    float pressedScale = 1;

    // Its builder's sound or flourish: raised whenever the player works it, and safe from code that rebinds its action.
    Signal<> onUsed;

    // Also asks the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void EaseScale(float target, float seconds);

    bool pressed = false;
};

class Button final : public Control {
public:
    Button() { pressedScale = 0.94f; }

    // As if the player had; does nothing unless it is interactable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Signal<> onClick;
};

class Toggle final : public Control {
public:
    Toggle() { pressedScale = 0.97f; }

    bool IsOn() const { return on; }
    void SetOn(bool value, bool notify = true);
    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;
    // For its look: raised at every change, notified or not.
    Signal<bool> onShow;

private:
    bool on = false;
};

}  // namespace Quorvane
