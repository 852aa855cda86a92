/*
 * Answers where a box lies and how large it wants to be. The position queries first have the
 * canvas lay itself out, then read the stored rectangle and transform. Measure and AnchoredIn
 * serve the layout itself and work from the placement and the components.
 */
#include "engine/ui/layout/box.h"

#include "engine/ui/canvas.h"

namespace Quorvane {

Rect Box::RectInParent() const {
    EnsureLaidOut();
    return rect;
}

Rect Box::ScreenRect() const {
    EnsureLaidOut();
    return toScreen.Bounds({{0, 0}, rect.Size()});
}

Vec2 Box::ScreenToLocal(Vec2 pixel) const {
    EnsureLaidOut();
    return toScreen.Undo(pixel);
}

void Box::MovePivotTo(Vec2 pixel) {
    const Box& parent = BoxOf(*GetObject().Parent());
    // Solves the placement formula in AnchoredIn for position, with the pivot at the given point.
    position = parent.ScreenToLocal(pixel) - glm::mix(anchorMin, anchorMax, pivot) * parent.Size();
}

float Box::Measure(int axis, float width) const {
    // A stretching box's size is only an addition to its anchors' span, so its components are
    // asked instead.
    if (size[axis] != kFit && !Stretches(axis)) return size[axis];
    float length = 0;
    for (const auto& component : GetObject().Components()) {
        const auto* content = dynamic_cast<const Measurable*>(component.get());
        if (content && content->IsEnabled()) length = std::max(length, content->Measure(axis, width));
    }
    return length;
}

Rect Box::AnchoredIn(Vec2 parentSize) const {
    const Vec2 span = (anchorMax - anchorMin) * parentSize;
    Vec2 length(0);
    // Width comes first, because a fitted height is measured for that width.
    for (int axis : {0, 1})
        length[axis] = size[axis] == kFit ? Measure(axis, length.x) : std::max(0.f, span[axis] + size[axis]);
    return Rect::FromSize(anchorMin * parentSize + span * pivot + position - length * pivot, length);
}

void Box::EnsureLaidOut() const {
    if (Canvas* canvas = GetObject().GetInParent<Canvas>()) canvas->Nodes();
}

Object& AddBox(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Box>(placement);
    return child;
}

}  // namespace Quorvane
