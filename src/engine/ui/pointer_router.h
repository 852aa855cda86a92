#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace Quorvane {

// Follows every finger over the screen's canvases, and tells the handlers under it.
class PointerRouter : public Tracked {
public:
    PointerRouter();

    // The object of the frontmost graphic that stops a pointer at that pixel.
    static Object* HitTest(Vec2 pixel);

    // Every press, before its handlers hear of it. `over` is empty for one that falls through to the world.
    Signal<const PointerEvent&> onPress;

private:
    struct Pointer : PointerEvent {
        bool down = false;
        Handle<Object> hovered, pressed, dragOrigin;
    };

    void Route(const PointerInput& input);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer);
    static void Hover(Pointer& pointer, Object* over);
    static void TryBeginDrag(Pointer& pointer);

    std::map<int, Pointer> pointers;
};

}  // namespace Quorvane
