#pragma once

#include "base/color.h"
#include "engine/ui/layout/box.h"

namespace Quorvane {

class Painter;

// Something drawn in a box. An object may have several; they are drawn in the order in which they were added.
class Graphic : public Measurable {
public:
    Color color = kWhite;
    // Whether a pointer stops here. Even an invisible graphic can catch one.
    bool blocksPointer = false;

    // `rect` is the box, in its own units.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
    float Measure(int, float) const override { return 0; }
};

}  // namespace Quorvane
