#include "support/twinned_window.h"

#include <fmt/core.h>

#include "engine/ui/layout/box.h"

namespace Quorvane::Testing {
namespace {

// Time for the twin's flourishes to end, and the most that it may take for a target to come.
constexpr float kTwinSeconds = 3;
constexpr float kTwinPatienceSeconds = 60;

bool Differs(Bitmap::Pixel a, Bitmap::Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 16;
}

// How far a widget that stands in the world may lie from the twin's, in pixels.
constexpr int kSlack = 6;

int CountDiffering(const Bitmap& a, const Bitmap& b, Rect area, Int2 shift) {
    int differing = 0;
    for (int y = b.size.y - static_cast<int>(area.max.y); y < b.size.y - area.min.y - 1; ++y) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x - 1; ++x) {
            const int movedX = std::clamp(x + shift.x, 0, a.size.x - 1),
                      movedY = std::clamp(y + shift.y, 0, a.size.y - 1);
            differing += Differs(a.At(movedX, movedY), b.At(x, y));
        }
    }
    return differing;
}

// Allows for a blinking caret, for a live scene behind a translucent widget, and for a widget that stands in the world.
// `area` counts from the bottom left.
bool LookAlike(const Bitmap& a, const Bitmap& b, Rect area) {
    const float pixels = (area.max.x - area.min.x) * (area.max.y - area.min.y);
    const auto alike = [&](Int2 shift) {
        const int differing = CountDiffering(a, b, area, shift);
        return differing < 110 || differing < pixels * 0.04f;
    };
    if (alike({0, 0})) return true;
    for (int dy = -kSlack; dy <= kSlack; dy += 2) {
        for (int dx = -kSlack; dx <= kSlack; dx += 2) {
            if ((dx != 0 || dy != 0) && alike({dx, dy})) return true;
        }
    }
    return false;
}

}  // namespace

TwinnedWindow::TwinnedWindow(Harness& harness, Device& twin, const Desktop& desktop,
                             std::function<std::string()> output, std::string name)
    : harness(harness),
      twin(twin),
      hands(harness, twin),
      desktop(desktop),
      output(std::move(output)),
      name(std::move(name)) {}

void TwinnedWindow::Require(bool held, std::string_view what) const {
    if (held) return;
    CheckProcesses();  // a program that died is the cause, whichever window waited
    desktop.SavePicture(name + "_failure");
    twin.SavePicture(name + "_expected");
    throw std::runtime_error(fmt::format("Waited in vain for {}. The program said:\n{}", what, output()));
}

Rect TwinnedWindow::AreaOf(Device& model, Object& widget) const {
    return model.With([&] { return BoxOf(widget).ScreenRect().Intersected({{0, 0}, desktop.Size()}); });
}

bool TwinnedWindow::ShowsAs(std::string_view target, Device& model) const {
    Object* found = Hands(harness, model).Find(target);
    return found && LookAlike(desktop.TakePicture(), model.TakePicture(), AreaOf(model, *found));
}

void TwinnedWindow::See(std::string_view target) const {
    const std::string what = fmt::format("the twin's {}", target);
    Require(harness.RunUntil([&] { return hands.Sees(target); }, kTwinPatienceSeconds), what);
    harness.Run(kTwinSeconds);  // for whatever flourish brought it in
    Require(hands.Sees(target), what);
    const Bitmap expected = twin.TakePicture();
    const Rect area = AreaOf(twin, *hands.Find(target));
    Require(desktop.WaitForPicture([&](const Bitmap& shown) { return LookAlike(shown, expected, area); }), target);
}

void TwinnedWindow::Click(std::string_view target, Device& model) const {
    const std::optional<Vec2> spot = Hands(harness, model).Reach(target);
    Require(spot.has_value(), fmt::format("the twin's {} to be uncovered", target));
    desktop.Click({spot->x, desktop.Size().y - spot->y});
    desktop.Xdotool({"mousemove", "0", "0"});  // a finger does not hover
}

void TwinnedWindow::Tap(std::string_view target, std::string_view witness) const {
    Require(harness.RunUntil([&] { return hands.Reach(target).has_value(); }, kTwinPatienceSeconds),
            fmt::format("the twin's {} to be uncovered", target));
    See(witness.empty() ? target : witness);
    Click(target, twin);
    hands.Tap(target);
}

void TwinnedWindow::Fill(std::string_view field, const std::string& text) const {
    Tap(field);
    See(field);
    desktop.Type(text);
    hands.Send(TextInput{text});
}

}  // namespace Quorvane::Testing
