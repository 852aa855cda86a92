#pragma once

#include "engine/ui/layout/box.h"

namespace Quorvane {

class Graphic;

// Fades and switches off everything on and under its object, while it is enabled.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;  // when false, pointers pass through
    bool ignoreParentGroups = false;

    static bool AllowsInteraction(const Object& object);
};

// Hides what lies outside its box, from the eye and from pointers, for everything under its object.
class Clip final : public Component {};

// One graphic as it was last laid out.
struct CanvasNode {
    Handle<Graphic> graphic;
    Vec2 size;
    Affine toPixels;
    Rect clip;  // in pixels
    float alpha;
    bool takesPointer;
};

// The root of an interface. Later children are drawn over earlier ones; a canvas inside another stands on its own.
class Canvas final : public Component {
public:
    // A screen canvas is scaled so that it is at least this large, and exactly so on one axis.
    static constexpr Vec2 kReferenceSize{1920, 1080};

    enum class Space {
        Screen,
        // It takes the size of its box, stands in its object's XY plane and is read from behind, looking along +Z.
        // One unit is one of the object's, so scale it down. It takes no pointer input.
        World,
    };

    explicit Canvas(int sortOrder = 0, Space space = Space::Screen) : sortOrder(sortOrder), space(space) {}

    int sortOrder;  // higher is in front
    const Space space;
    // For a world canvas: drawn over walls.
    bool alwaysOnTop = false;

    float PixelsPerUnit() const;
    // In drawing order. Lays it out if this frame has not yet, so a canvas that nobody looks at costs nothing.
    const std::vector<CanvasNode>& Nodes();
    void Rebuild();

    // The current device's shown canvases, back to front.
    static const std::vector<Canvas*>& All();

private:
    struct Inherited;

    void OnEnable() override;
    void OnDisable() override;

    void Visit(Object& object, Vec2 size, Inherited state);
    void VisitChild(Object& child, Vec2 parentSize, bool arranged, Inherited state);

    std::vector<CanvasNode> nodes;
    std::uint64_t builtInFrame = UINT64_MAX;
};

}  // namespace Quorvane
