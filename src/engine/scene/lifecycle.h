#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Quorvane {

// Makes the lifecycle calls of a device's components, by execution order and then by age.
class Lifecycle {
public:
    void RunFixedStep() { Run(fixedStepList, &Component::OnFixedStep); }
    void RunFrame() { Run(frameList, &Component::OnFrame); }
    void RunLateFrame() { Run(lateFrameList, &Component::OnLateFrame); }
    void FreeDestroyed();

private:
    friend class BuildScope;
    friend class Component;
    friend class Object;

    using List = std::vector<Component*>;

    void Show(List components);
    void QueueStart(Component& component) { unstarted.push_back(&component); }
    void Bury(Object& object) { doomedObjects.push_back(&object); }
    void Bury(Component& component) { doomedComponents.push_back(&component); }

    void Run(const List& list, void (Component::*call)());
    void StartNewcomers();
    static void SortByOrder(List& list);
    static void SayFarewell(Component& component);
    static void SayFarewell(Object& object);

    int openBuilds = 0;
    List heldBack;
    List unstarted;
    List fixedStepList, frameList, lateFrameList;
    std::vector<Handle<Object>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
};

// While one lives, nothing wakes; all that was added wakes together when the outermost ends.
// Templates and scenes are built inside one. Open your own to add and wire components by hand.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope() noexcept(false);

private:
    Lifecycle& lifecycle;
    int exceptionsAtStart;
};

}  // namespace Quorvane
