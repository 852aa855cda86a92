/*
 * Lays out an interface and flattens it into nodes in drawing order. Nodes rebuilds when the frame
 * has changed; Rebuild sizes the canvas, then Visit and VisitChild call each other down the tree.
 * Visit gathers an object's graphics, VisitChild settles a child's box and transform. What parents
 * pass down travels by value in Inherited, so siblings cannot affect one another.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/app.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/paint/graphic.h"
#include "engine/ui/pointer_router.h"

namespace Quorvane {
namespace {

struct ShownCanvases {
    std::vector<Canvas*> list;
};

constexpr Rect kEverywhere{Vec2(-1e7f), Vec2(1e7f)};
constexpr float kDisabledAlpha = 0.5f;

template <class T>
T* Enabled(const std::unique_ptr<Component>& component) {
    return component->IsEnabled() && component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr;
}

// From a box's own frame to its parent's, with the object's transform about the pivot.
Affine ToParent(const Object& object, const Rect& rect, Vec2 pivot) {
    const Vec2 right(object.LocalRotation() * kRight), up(object.LocalRotation() * kUp);
    Affine transform{right * object.LocalScale().x, up * object.LocalScale().y};
    const Vec2 pivotPoint = rect.Size() * pivot;
    // Keeps the pivot fixed under rotation and scale: with a size of 200 by 100, a central pivot
    // and a scale of 0.9, the corner (0, 0) moves in by (10, 5).
    transform.origin = rect.min + pivotPoint + Vec2(object.LocalPosition()) - transform * pivotPoint;
    return transform;
}

}  // namespace

struct Canvas::Inherited {
    Affine toPixels;
    Rect clip = kEverywhere;
    float alpha = 1;
    bool takesPointer = true;

    void Join(const CanvasGroup& group) {
        alpha = group.alpha * (group.ignoreParentGroups ? 1 : alpha);
        takesPointer = group.blocksPointer && (group.ignoreParentGroups || takesPointer);
    }
};

// Climbs until an enabled group decides: one that is not interactable says no, an interactable one
// that ignores its parents says yes. Reaching the top without either means yes.
bool CanvasGroup::AllowsInteraction(const Object& object) {
    const auto* group = object.Get<CanvasGroup>();
    if (group && group->IsEnabled() && (!group->interactable || group->ignoreParentGroups)) return group->interactable;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

float Canvas::PixelsPerUnit() const {
    if (space == Space::World) return 1;
    const Vec2 scale = Vec2(Service<Screen>().size) / kReferenceSize;
    // The smaller ratio wins: 2560 by 1080 pixels give 1 and a canvas 2560 units wide. The floor
    // keeps later divisions away from 0.
    return std::max(std::min(scale.x, scale.y), 0.01f);
}

const std::vector<CanvasNode>& Canvas::Nodes() {
    if (builtInFrame != Time().frame) Rebuild();
    return nodes;
}

void Canvas::Rebuild() {
    builtInFrame = Time().frame;
    nodes.clear();

    const float scale = PixelsPerUnit();
    Box& box = BoxOf(*this);
    const Vec2 size = space == Space::World ? box.AnchoredIn({0, 0}).Size() : Vec2(Service<Screen>().size) / scale;
    box.rect = {{0, 0}, size};
    box.toScreen = {{scale, 0}, {0, scale}, space == Space::World ? -size * box.pivot : Vec2(0)};
    Visit(GetObject(), size, {box.toScreen});
}

const std::vector<Canvas*>& Canvas::All() {
    auto& list = Service<ShownCanvases>().list;
    // `sortOrder` can change at any time, so the order is checked at each call; the stable sort
    // leaves equal canvases in the order they had.
    if (!std::ranges::is_sorted(list, {}, &Canvas::sortOrder)) std::ranges::stable_sort(list, {}, &Canvas::sortOrder);
    return list;
}

void Canvas::OnEnable() {
    // Asked for so that the router exists once a canvas is shown.
    Service<PointerRouter>();
    Service<ShownCanvases>().list.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Service<ShownCanvases>().list, this);
}

void Canvas::Visit(Object& object, Vec2 size, Inherited state) {
    Layout* layout = nullptr;
    bool clips = false;
    const std::size_t firstNode = nodes.size();
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Box*>(component.get())) continue;
        if (auto* graphic = Enabled<Graphic>(component)) {
            nodes.push_back({graphic, size, state.toPixels, state.clip});
        } else if (auto* found = Enabled<Layout>(component)) {
            layout = found;
        } else if (const auto* group = Enabled<CanvasGroup>(component)) {
            state.Join(*group);
        } else if (const auto* control = Enabled<Control>(component)) {
            if (!control->interactable) state.alpha *= kDisabledAlpha;
        } else if (Enabled<Clip>(component)) {
            clips = true;
        }
    }
    // Set after the scan, since a group or control may come later among the components than the
    // graphic it affects.
    for (auto node = nodes.begin() + firstNode; node != nodes.end(); ++node) {
        node->alpha = state.alpha;
        node->takesPointer = state.takesPointer;
    }

    // Applied after the object's own nodes were added, so it limits only what is below.
    if (clips) state.clip = state.clip.Intersected(state.toPixels.Bounds({{0, 0}, size}));
    if (layout) layout->Arrange(size);
    for (Object* child : object.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) VisitChild(*child, size, layout != nullptr, state);
    }
}

void Canvas::VisitChild(Object& child, Vec2 parentSize, bool arranged, Inherited state) {
    Box* box = child.Get<Box>();
    // An object without a box is transparent to layout: its children are placed as in its parent's
    // box.
    if (!box) return Visit(child, parentSize, state);

    // Keeps the rectangle set by the parent's layout unless the box floats.
    if (!arranged || box->floating) box->rect = box->AnchoredIn(parentSize);
    if (child.Get<SafeArea>()) {
        // These insets are in pixels: 60 at a scale of 0.5 take 120 units off.
        const Insets unsafe = Service<Screen>().unsafe;
        const float scale = PixelsPerUnit();
        box->rect =
            box->rect.Inset({unsafe.left / scale, unsafe.right / scale, unsafe.top / scale, unsafe.bottom / scale});
    }
    box->toScreen = state.toPixels = state.toPixels * ToParent(child, box->rect, box->pivot);
    Visit(child, box->rect.Size(), state);
}

}  // namespace Quorvane
