#pragma once

#include "engine/ui/geometry.h"
#include "support/desktop.h"
#include "support/hands.h"

namespace Quorvane::Testing {

// A real program on a desktop, followed by a headless twin in a harness. The twin knows where each widget lies and
// how it should look, so nothing waits for a fixed time or knows a position: each step waits until the real window
// shows its target as the twin does, then acts on both.
class TwinnedWindow {
public:
    // `output` gives what the program has printed, for failures. `name` heads the pictures kept of them.
    TwinnedWindow(Harness& harness, Device& twin, const Desktop& desktop, std::function<std::string()> output,
                  std::string name);

    // Throws, keeping a picture of each window, unless `held`.
    void Require(bool held, std::string_view what) const;
    // Whether the real window shows `target` now as `model` does.
    bool ShowsAs(std::string_view target, Device& model) const;
    // Until the real window shows `target` as the twin does.
    void See(std::string_view target) const;
    // A widget that stands in the world moves with the camera, so the real one is not where the twin's is to the pixel:
    // for such a target, `witness` names a widget of the same screen to look at instead.
    void Tap(std::string_view target, std::string_view witness = {}) const;
    void Fill(std::string_view field, const std::string& text) const;

    // Taps the real window only, where `target` lies on the screen of `model`.
    void Click(std::string_view target, Device& model) const;

    Harness& harness;
    Device& twin;
    const Hands hands;
    const Desktop& desktop;

private:
    Rect AreaOf(Device& model, Object& widget) const;

    std::function<std::string()> output;
    std::string name;
};

}  // namespace Quorvane::Testing
