#pragma once

#include "engine/platform/bitmap.h"
#include "support/process.h"

namespace Quorvane::Testing {

// An X display of its own, with a hand on the mouse and the keyboard, for testing real programs as a player uses them.
// It has no window manager: give a program the size `SizeOption()`, and its window is the whole display.
// Positions are pixels from the top left. Whatever fails throws.
class Desktop {
public:
    // For any wait. It is only ever used up by a failing test, so it allows for a loaded machine under a sanitizer.
    static constexpr float kPatienceSeconds = 180;

    explicit Desktop(Int2 size = {1280, 720});

    // For `Process`: this display, a fresh home, and no session bus, keyring or sound card.
    std::vector<std::string> Environment() const;
    std::string SizeOption() const;
    Int2 Size() const { return size; }

    // Each returns once the display has taken the input; the program may not have seen it yet.
    void Click(Int2 position) const;
    void Drag(Int2 from, Int2 to) const;
    void Type(const std::string& text) const;
    void Press(const std::string& key) const;  // as xdotool names it: "Return", "ctrl+a"
    void Xdotool(std::vector<std::string> arguments) const;

    Bitmap TakePicture() const;
    // Keeps it as build/<preset>/pictures/<name>.png, for people to look at.
    void SavePicture(const std::string& name) const;
    // False when patience ran out first.
    bool WaitForPicture(const std::function<bool(const Bitmap&)>& condition) const;

private:
    const Int2 size;
    TempFolder folder;
    Process server;
    std::string display;
};

}  // namespace Quorvane::Testing
