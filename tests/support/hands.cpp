/*
 * Finds interface objects by name, checks that a finger could touch them, and feeds input events
 * to the device. Gestures go through Await, which steps the harness until Reach finds a free spot,
 * and then push events with Send. A pushed event takes effect only when a frame runs, so gestures
 * step the harness between events. Looking methods do not step it, but those that depend on layout
 * rebuild the canvases first.
 */
#include "support/hands.h"

#include <span>

#include "base/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace Quorvane::Testing {
namespace {

constexpr float kPatienceSeconds = 3;

// Walks the tree and drops a leading name once it is matched, so "Login/Password" finds a Password
// at any depth below a Login. `names` is a copy, which leaves siblings searching for the full
// path. A hidden object ends the search of its branch.
void Collect(Object& object, std::span<const std::string_view> names, std::vector<Object*>& found) {
    if (!object.IsShown()) return;
    // This test must come before the next one shortens `names`; otherwise a single Login would
    // match "Login/Login" by itself.
    if (object.name == names.front() && names.size() == 1) found.push_back(&object);
    if (object.name == names.front() && names.size() > 1) names = names.subspan(1);
    for (Object* child : object.Children()) Collect(*child, names, found);
}

std::vector<Object*> FindAll(App& app, std::string_view target) {
    const auto names = Split(target, '/');
    std::vector<Object*> found;
    Collect(app.scenes.KeptRoot(), names, found);
    Collect(app.scenes.Root(), names, found);
    return found;
}

std::optional<Vec2> FreeSpot(const Object& object) {
    const Box* box = object.Get<Box>();
    if (!box) return std::nullopt;
    const Rect screen{{0, 0}, Service<Screen>().size};
    const Rect rect = box->ScreenRect().Intersected(screen);
    // Tries the centre first, then four spots around it, so a partly covered control can still be
    // touched. For a box from (100, 50) to (300, 150) these begin with (200, 100) and (160, 100).
    // The caller must have made the device current.
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.3f, 0.5f), Vec2(0.7f, 0.5f), Vec2(0.5f, 0.7f), Vec2(0.5f, 0.3f)}) {
        const Vec2 spot = rect.min + rect.Size() * share;
        const Object* hit = PointerRouter::HitTest(spot);
        if (hit && hit->IsWithin(object) && screen.Contains(spot)) return spot;
    }
    return std::nullopt;
}

}  // namespace

Object* Hands::Find(std::string_view target) const {
    const auto found = FindAll(device.app, target);
    return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> Hands::Reach(std::string_view target) const {
    const App::Scope scope(device.app);
    const auto found = FindAll(device.app, target);
    // The hit test depends on up-to-date layout, so the canvases are rebuilt first, unless there
    // is nothing to test.
    if (!found.empty()) std::ranges::for_each(Canvas::All(), &Canvas::Rebuild);
    // Several objects may share the name. The first with a free spot wins, whereas Find takes the
    // first even when it is covered.
    for (const Object* object : found) {
        if (const auto spot = FreeSpot(*object)) return spot;
    }
    return std::nullopt;
}

std::string Hands::Read(std::string_view target) const {
    const App::Scope scope(device.app);
    // With no target the whole screen is read. A target that is not shown leaves this null too,
    // but then no text passes the test below.
    const Object* within = target.empty() ? nullptr : Find(target);
    std::string lines;
    for (Canvas* canvas : Canvas::All()) {
        canvas->Rebuild();
        for (const CanvasNode& node : canvas->Nodes()) {
            const auto* text = dynamic_cast<const Text*>(node.graphic.Get());
            // The text's own alpha is multiplied by its node's, so opaque text on a fully faded
            // node is left out.
            if (!text || !text->IsRunning() || text->text.empty() || text->color.a * node.alpha <= 0) continue;
            if (target.empty() || (within && text->GetObject().IsWithin(*within)))
                lines += (lines.empty() ? "" : "\n") + text->text;
        }
    }
    return lines;
}

bool Hands::Reads(std::string_view part) const {
    return Contains(Read(), part);
}

std::vector<std::string> Hands::ControlsUnder(std::string_view target) const {
    const App::Scope scope(device.app);
    const Object* cover = Find(target);
    if (!cover) throw std::runtime_error(fmt::format("\"{}\" is not shown.", target));
    std::ranges::for_each(Canvas::All(), &Canvas::Rebuild);
    const Object& coverCanvas = cover->GetInParent<Canvas>()->GetObject();
    const Rect hidden = cover->Get<Box>()->ScreenRect();
    const Rect screen{{0, 0}, Service<Screen>().size};

    std::vector<std::string> names;
    const std::function<void(const Object&)> visit = [&](const Object& object) {
        // Skips the cover's own canvas with everything under it, so that a tool's own buttons are
        // not reported.
        if (!object.IsShown() || &object == &coverCanvas) return;
        const auto* control = object.Get<Control>();
        const Box* box = object.Get<Box>();
        const Rect rect = box ? box->ScreenRect() : Rect();
        if (control && control->IsEnabled() && !rect.Intersected(hidden).IsEmpty() &&
            rect.Intersected(screen) != screen)
            names.push_back(object.name);
        for (const Object* child : object.Children()) visit(*child);
    };
    visit(device.app.scenes.KeptRoot());
    visit(device.app.scenes.Root());
    return names;
}

void Hands::FingerDown(Vec2 pixel, int finger) const {
    Send(PointerInput{PointerInput::Kind::Down, finger, pixel});
}

void Hands::FingerMove(Vec2 pixel, int finger) const {
    Send(PointerInput{PointerInput::Kind::Move, finger, pixel});
}

void Hands::FingerUp(Vec2 pixel, int finger) const {
    Send(PointerInput{PointerInput::Kind::Up, finger, pixel});
}

void Hands::Send(InputEvent event) const {
    device.With([&] { Service<Input>().Push(std::move(event)); });
}

void Hands::Tap(std::string_view target) const {
    const Vec2 spot = Await(target);
    FingerDown(spot);
    // The press gets a frame to itself before the release is sent.
    harness.Step();
    FingerUp(spot);
    harness.Step();
}

void Hands::Drag(std::string_view target, Vec2 byPixels, float seconds) const {
    const Vec2 start = Await(target);
    // At least one step, so that a drag shorter than a frame still moves and the division below is
    // by no zero. With 4 steps, a drag of 100 pixels visits 25, 50, 75 and 100.
    const int steps = std::max(1, static_cast<int>(seconds / harness.frameSeconds));
    FingerDown(start);
    for (int step = 1; step <= steps; ++step) {
        harness.Step();
        FingerMove(start + byPixels * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    // Lets the last move be taken in at the end point before the finger lifts there.
    harness.Step();
    FingerUp(start + byPixels);
    harness.Step();
}

void Hands::DragOnto(std::string_view target, std::string_view destination) const {
    const Vec2 end = Await(destination);
    // The distance runs between the two free spots: from (200, 100) to (500, 300) it is (300,
    // 200). Drag looks up its start again, so the target should not be moving.
    Drag(target, end - Await(target));
}

void Hands::Type(std::string_view field, std::string text) const {
    Tap(field);
    // Control stays down through both frames of the A press, which selects the old text for the
    // new text to replace.
    Send(KeyInput{Key::Control, true});
    Press(Key::A);
    Send(KeyInput{Key::Control, false});
    Send(TextInput{std::move(text)});
    harness.Step();
}

void Hands::Press(Key key) const {
    Send(KeyInput{key, true});
    harness.Step();
    Send(KeyInput{key, false});
    harness.Step();
}

// Polls until the target can be touched. When it exists inside a scroll view but is out of reach,
// each try centres it there and reports failure, so that a frame passes before the next look.
Vec2 Hands::Await(std::string_view target) const {
    const auto reachable = [&] {
        if (Reach(target)) return true;
        Object* object = Find(target);
        auto* list = object ? object->GetInParent<ScrollView>() : nullptr;
        if (list) device.With([&] { list->Center(BoxOf(*object)); });
        return false;
    };
    if (harness.RunUntil(reachable, kPatienceSeconds)) return *Reach(target);
    throw std::runtime_error(fmt::format("\"{}\" is {}. The screen reads:\n{}", target,
                                         Sees(target) ? "covered or takes no touches" : "not shown", Read()));
}

}  // namespace Quorvane::Testing
