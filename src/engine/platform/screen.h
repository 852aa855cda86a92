#pragma once

#include <string>

#include "base/math.h"

namespace Quorvane {

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }
    bool operator==(const Insets&) const = default;
};

// What the game and its display tell each other. A window keeps itself in step with it; headless it is only a record.
struct Screen {
    // Set by the window, in pixels.
    Int2 size{1920, 1080};
    Insets unsafe;  // what notches and rounded corners may hide

    // Set by the game.
    bool keepAwake = false;
    bool cursorVisible = true;
    bool cursorLocked = false;
};

// This one lives in memory; a window provides the system's.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string Text() const { return text; }
    virtual void SetText(const std::string& value) { text = value; }

private:
    std::string text;
};

}  // namespace Quorvane
