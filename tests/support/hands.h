#pragma once

#include "engine/input/input.h"
#include "support/harness.h"

namespace Quorvane::Testing {

// A player's hands and eyes on one device. It reaches only what a person could.
//
// A target is a shown object's name, or several names down the tree, as in "Login/Password".
class Hands {
public:
    Hands(Harness& harness, Device& device) : harness(harness), device(device) {}

    // Looking.

    Object* Find(std::string_view target) const;
    bool Sees(std::string_view target) const { return Find(target) != nullptr; }
    // Where a finger would land on it. Nothing when it is not shown, or covered by something else.
    std::optional<Vec2> Reach(std::string_view target) const;
    // The visible texts on and under the target, or on the whole screen, one to a line.
    std::string Read(std::string_view target = {}) const;
    bool Reads(std::string_view part) const;
    // The controls of other canvases that the shown target hides, wholly or in part, by name. One that fills the
    // screen, as a catcher of taps beside a dialog does, is always under something.
    std::vector<std::string> ControlsUnder(std::string_view target) const;

    // Single events, which the next frame takes in.

    void FingerDown(Vec2 pixel, int finger = 0) const;
    void FingerMove(Vec2 pixel, int finger = 0) const;
    void FingerUp(Vec2 pixel, int finger = 0) const;
    void Send(InputEvent event) const;

    // Whole gestures, which step the harness. They wait a moment for their target, scroll it into view, and throw when
    // it still cannot be reached.

    void Tap(std::string_view target) const;
    void Drag(std::string_view target, Vec2 byPixels, float seconds = 0.2f) const;
    void DragOnto(std::string_view target, std::string_view destination) const;
    // Replaces what the field holds.
    void Type(std::string_view field, std::string text) const;
    void Press(Key key) const;

private:
    Vec2 Await(std::string_view target) const;

    Harness& harness;
    Device& device;
};

}  // namespace Quorvane::Testing
