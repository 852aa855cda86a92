/*
 * Decides when components hear their calls. Those newly shown wake here and, if they are to run,
 * wait in `unstarted`; the next Run starts them and enters them in the lists of the recurring
 * calls they override. Destruction during a frame only fills the doomed lists, which FreeDestroyed
 * empties in one go.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/app.h"

namespace Quorvane {

void Lifecycle::Show(List components) {
    if (openBuilds > 0) {
        heldBack.insert(heldBack.end(), components.begin(), components.end());
        return;
    }
    SortByOrder(components);
    for (auto first = components.begin(), last = first; first != components.end(); first = last) {
        // A group of equal order wakes in full before any of it is enabled, and before a later
        // order wakes: orders 0, 0, 5 give two OnWake, two OnEnable, then the third's own pair.
        last = std::find_if(first, components.end(), [&](auto* other) { return other->order != (*first)->order; });
        std::for_each(first, last, std::mem_fn(&Component::Wake));
        std::for_each(first, last, std::mem_fn(&Component::SyncRunning));
    }
}

void Lifecycle::Run(const List& list, void (Component::*call)()) {
    // Components join the lists only here, before the walk, so one that is added by a call below
    // cannot shift the list under the loop.
    StartNewcomers();
    for (Component* component : list) {
        if (component->running) (component->*call)();
    }
}

void Lifecycle::StartNewcomers() {
    // An OnStart may show more components; they land in the emptied queue and start in another
    // round.
    while (!unstarted.empty()) {
        List batch = std::exchange(unstarted, {});
        SortByOrder(batch);
        for (Component* component : batch) {
            if (!component->running || std::exchange(component->started, true)) continue;
            const auto join = [component](List& list) {
                list.insert(std::ranges::upper_bound(list, component->order, {}, &Component::order), component);
            };
            if (component->calls.fixedStep) join(fixedStepList);
            if (component->calls.frame) join(frameList);
            if (component->calls.lateFrame) join(lateFrameList);
            component->OnStart();
        }
    }
}

// All farewells come before anything is freed, so each may still reach the others.
void Lifecycle::FreeDestroyed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // A farewell may doom more, so the lists can grow meanwhile.
    for (std::size_t objects = 0, loose = 0; objects < doomedObjects.size() || loose < doomedComponents.size();) {
        if (loose < doomedComponents.size()) {
            SayFarewell(*doomedComponents[loose++]);
        } else {
            SayFarewell(*doomedObjects[objects++]);
        }
    }
    for (List* list : {&unstarted, &fixedStepList, &frameList, &lateFrameList}) {
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
    }
    for (Component* component : std::exchange(doomedComponents, {})) {
        // Done before the objects are deleted, since this reaches the owner through the component.
        std::erase_if(component->object->components, [&](const auto& owned) { return owned.get() == component; });
    }
    for (Object* object : std::exchange(doomedObjects, {})) {
        // Empty if an ancestor earlier in the list took it along.
        if (!object) continue;
        std::erase(object->parent->children, object);
        delete object;
    }
}

void Lifecycle::SortByOrder(List& list) {
    if (!std::ranges::is_sorted(list, {}, &Component::order)) std::ranges::stable_sort(list, {}, &Component::order);
}

void Lifecycle::SayFarewell(Component& component) {
    // Clearing `woken` limits a component that was destroyed by itself, and then again with its
    // object, to one OnDestroy.
    if (std::exchange(component.woken, false)) component.OnDestroy();
}

void Lifecycle::SayFarewell(Object& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) SayFarewell(*object.components[i]);
    for (std::size_t i = 0; i < object.children.size(); ++i) SayFarewell(*object.children[i]);
}

BuildScope::BuildScope() : lifecycle(App::Current().lifecycle), exceptionsAtStart(std::uncaught_exceptions()) {
    ++lifecycle.openBuilds;
}

// A build that threw is left asleep.
BuildScope::~BuildScope() noexcept(false) {
    if (--lifecycle.openBuilds > 0) return;
    Lifecycle::List built = std::exchange(lifecycle.heldBack, {});
    // Compared with the count at the start, not with zero, so a scope opened while another
    // exception unwinds still wakes what it built.
    if (std::uncaught_exceptions() == exceptionsAtStart) lifecycle.Show(std::move(built));
}

}  // namespace Quorvane
