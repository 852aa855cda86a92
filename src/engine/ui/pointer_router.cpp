/*
 * Turns raw pointer and wheel input into calls on the handler components of UI objects. `Route`
 * keeps one record per pointer id, finds the object under the pointer, updates the hover and then
 * hands over to `Press`, `Move` or `Release`. A press remembers both its widget and the object it
 * began on, and a later move may turn it into a drag, which takes the press away from any other
 * widget. Handlers are found by walking from the hit object up through its parents, so a label
 * inside a button still reaches the button.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/graphic.h"

namespace Quorvane {
namespace {

// As a share of the screen's height: a finger that moves less is still tapping.
constexpr float kDragThreshold = 0.015f;

// A component that is not running counts as absent, so the search goes on past it to the parents.
template <class Handler>
Handler* RunningAs(const std::unique_ptr<Component>& component) {
    return component->IsRunning() ? dynamic_cast<Handler*>(component.get()) : nullptr;
}

// Starts with the object itself, so an inner handler wins over an outer one. `accepts` may turn a
// handler down, and then the walk continues upwards.
template <class Handler>
Object* Nearest(Object* object, const auto& accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (const Handler* handler = RunningAs<Handler>(component); handler && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
Object* Nearest(Object* object) {
    return Nearest<Handler>(object, [](const Handler&) { return true; });
}

// By index, because a handler may add components.
template <class Handler, class Parameter>
void Tell(Object* object, void (Handler::*call)(Parameter), const auto& argument) {
    // A null object is told nothing, so callers may pass an empty handle or a failed search
    // unchecked.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = RunningAs<Handler>(object->Components()[i])) (handler->*call)(argument);
    }
}

// The clip is tested in screen pixels, but the node's own box in its local units, so the pixel is
// first taken back through the node's transform.
bool Stops(const CanvasNode& node, Vec2 pixel) {
    return node.takesPointer && node.graphic && node.graphic->blocksPointer && node.graphic->IsRunning() &&
           node.clip.Contains(pixel) && Rect{{0, 0}, node.size}.Contains(node.toPixels.Undo(pixel));
}

}  // namespace

PointerRouter::PointerRouter() {
    Input& input = Service<Input>();
    input.onPointer.Connect(this, &PointerRouter::Route);
    // The wheel has no pointer record: it goes to whatever lies under the mouse at that moment.
    input.onWheel.Connect(this, [&input](const WheelInput& wheel) {
        Tell(Nearest<WheelHandler>(HitTest(input.MousePosition())), &WheelHandler::OnWheel, wheel.steps);
    });
}

Object* PointerRouter::HitTest(Vec2 pixel) {
    const auto& canvases = Canvas::All();
    // Canvases and their nodes are both searched from the back of their lists, as the last one
    // lies in front.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->space != Canvas::Space::Screen) continue;
        const auto& nodes = (*canvas)->Nodes();
        const auto hit =
            std::find_if(nodes.rbegin(), nodes.rend(), [&](const CanvasNode& node) { return Stops(node, pixel); });
        if (hit != nodes.rend()) return &hit->graphic->GetObject();
    }
    return nullptr;
}

void PointerRouter::Route(const PointerInput& input) {
    const auto [entry, isNew] = pointers.try_emplace(input.id);
    Pointer& pointer = entry->second;
    pointer.id = input.id;
    // A new pointer has no earlier position to compare with, so its first delta is zero. After
    // that, going from (100, 200) to (104, 197) gives (4, -3).
    pointer.delta = isNew ? Vec2(0) : input.position - pointer.position;
    pointer.position = input.position;
    // An earlier press in this frame may have opened a panel.
    if (input.kind == PointerInput::Kind::Down) std::ranges::for_each(Canvas::All(), &Canvas::Rebuild);
    // This must come before the switch: `Press` copies `hovered` and `over`, and `Release`
    // compares with them.
    Hover(pointer, HitTest(input.position));

    switch (input.kind) {
        case PointerInput::Kind::Down: return Press(pointer);
        case PointerInput::Kind::Move: return Move(pointer);
        case PointerInput::Kind::Up: Release(pointer);
    }
    // The mouse still hovers with its button up, so its record stays. A lifted finger is gone: its
    // widget hears the exit before the record is erased.
    if (input.id != PointerInput::kMouse) {
        Hover(pointer, nullptr);
        pointers.erase(entry);
    }
}

void PointerRouter::Press(Pointer& pointer) {
    // A second press without a release between them first ends the old one, so its widget still
    // gets its up call.
    if (pointer.down) Release(pointer);
    pointer.down = true;
    pointer.pressPosition = pointer.position;
    pointer.pressed = pointer.hovered;
    pointer.dragOrigin = pointer.over;
    onPress.Emit(pointer);
    Tell(pointer.pressed.Get(), &PointerHandler::OnPointerDown, pointer);
}

void PointerRouter::Move(Pointer& pointer) {
    // `dragOrigin` is set from the press until a drag begins, so each move tries again until some
    // handler accepts. The move that begins a drag also sends its first `OnDrag`.
    if (pointer.dragOrigin) TryBeginDrag(pointer);
    Tell(pointer.dragged.Get(), &DragHandler::OnDrag, pointer);
}

void PointerRouter::Release(Pointer& pointer) {
    Object* pressed = std::exchange(pointer.pressed, nullptr);
    Tell(pressed, &PointerHandler::OnPointerUp, pointer);
    if (pointer.dragged) {
        // The drop target comes from `over`, because `hovered` is kept empty during a drag.
        Tell(Nearest<DropHandler>(pointer.over), &DropHandler::OnDrop, pointer);
        Tell(pointer.dragged.Get(), &DragHandler::OnEndDrag, pointer);
    } else if (pressed == pointer.hovered) {
        Tell(pressed, &PointerHandler::OnPointerClick, pointer);
    }
    // Lifting leaves a widget highlighted, which is only right while the pointer is still on it.
    if (pressed != pointer.hovered) Tell(pressed, &PointerHandler::OnPointerExit, pointer);
    // Cleared last, so the handlers called above still see the pointer as down and the object it
    // dragged.
    pointer.down = false;
    pointer.dragged = pointer.dragOrigin = nullptr;
}

void PointerRouter::Hover(Pointer& pointer, Object* over) {
    pointer.over = over;
    // During a drag nothing counts as hovered, so widgets passed on the way do not light up.
    Object* target = pointer.dragged ? nullptr : Nearest<PointerHandler>(over);
    if (target == pointer.hovered) return;
    Tell(std::exchange(pointer.hovered, target).Get(), &PointerHandler::OnPointerExit, pointer);
    Tell(target, &PointerHandler::OnPointerEnter, pointer);
}

void PointerRouter::TryBeginDrag(Pointer& pointer) {
    const Vec2 moved = pointer.position - pointer.pressPosition;
    // On a screen 1080 pixels high the threshold is 16.2 pixels.
    const bool far = Length(moved) > kDragThreshold * static_cast<float>(Service<Screen>().size.y);
    // A handler can refuse by direction, so a sideways drag may pass through an inner list to an
    // outer one that wants it.
    Object* target = Nearest<DragHandler>(pointer.dragOrigin, [&](const DragHandler& handler) {
        return (far || handler.DragsAtOnce()) && handler.WantsDrag(Normalized(moved));
    });
    if (!target) return;

    // Emptying the origin keeps a second drag from starting during this press.
    pointer.dragOrigin = nullptr;
    pointer.dragged = target;
    // The pressed widget gets its up call but no click. If it is the drag target itself, it stays
    // pressed until the release.
    if (pointer.pressed != target)
        Tell(std::exchange(pointer.pressed, nullptr).Get(), &PointerHandler::OnPointerUp, pointer);
    // With `dragged` now set, this sends the exit to the hovered widget before the drag begins.
    Hover(pointer, pointer.over);
    Tell(target, &DragHandler::OnBeginDrag, pointer);
}

}  // namespace Quorvane
