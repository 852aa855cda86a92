#pragma once

#include "base/handle.h"
#include "base/math.h"

// Interfaces that a component adds to hear of fingers. An event goes to the nearest object, from the graphic that was
// hit upwards, that has a handler of its kind, and there to every such handler.
namespace Quorvane {

class Object;

struct PointerEvent {
    int id = 0;
    Vec2 position{0};  // screen pixels from the bottom left
    Vec2 delta{0};     // since its last event
    Vec2 pressPosition{0};
    Handle<Object> over;     // the object of the graphic under it
    Handle<Object> dragged;  // while a drag lasts, and at its drop
};

class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Comes wherever the finger is lifted, or as soon as it starts to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    // Lets a drag in another direction pass up, as from a tile to the list that it lies in.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    // For sticks and sliders: the drag begins with the first movement, however small.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    // Comes before the dragged object's `OnEndDrag`.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 steps) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Quorvane
