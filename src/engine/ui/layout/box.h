#pragma once

#include "engine/scene/object.h"
#include "engine/ui/layout/placement.h"

namespace Quorvane {

// The rectangle of an object on a canvas, in canvas units. An object without one fills its parent.
//
// The object's own transform comes on top and disturbs no layout, which makes it the thing to animate: the local
// position shifts the box, and the scale and the roll act about its pivot.
class Box final : public Component, public Placement {
public:
    explicit Box(const Placement& placement = {}) : Placement(placement) {}

    void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }

    // These lay the canvas out if this frame has not yet; `Canvas::Rebuild` takes in later changes.

    Rect RectInParent() const;  // from the parent's bottom left
    Vec2 Size() const { return RectInParent().Size(); }
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;  // from its own bottom left

    // Moves it so that its pivot lies on a pixel of the screen, as when it is dragged.
    void MovePivotTo(Vec2 pixel);

    // For layouts.

    // The length that it asks for along an axis; a height is for the given width.
    float Measure(int axis, float width = 0) const;
    Rect AnchoredIn(Vec2 parentSize) const;
    void Assign(const Rect& slot) { rect = slot; }

private:
    friend class Canvas;

    void EnsureLaidOut() const;

    Rect rect;
    Affine toScreen;
};

// A new child with a box.
Object& AddBox(Object& parent, std::string name, const Placement& placement = {});

inline Box& BoxOf(Object& object) {
    return object.GetOrAdd<Box>();
}
inline Box& BoxOf(const Component& component) {
    return BoxOf(component.GetObject());
}

// A component that has a natural size, for boxes that say `kFit`.
class Measurable : public Component {
public:
    virtual float Measure(int axis, float width) const = 0;
};

}  // namespace Quorvane
