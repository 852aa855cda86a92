#pragma once

#include <functional>
#include <vector>

#include "base/routine.h"

namespace Quorvane {

class Object;

// A piece of behaviour or data on an `Object`. Components only come from `Object::Add`.
class Component : public Tracked {
public:
    // Lower orders wake and run first. A class sets its own by declaring this constant again.
    static constexpr int kExecutionOrder = 0;

    // Not yet usable in a constructor.
    Object& GetObject() const { return *object; }

    bool IsEnabled() const { return enabled; }
    // A disabled component gets no frame calls. Its routines go on.
    void SetEnabled(bool value);
    // Woken, enabled and on a shown object.
    bool IsRunning() const { return running; }

    // Stops it now; it leaves its object, and its handles go empty, at the end of the frame.
    void Destroy();

    // Runs `routine` at once up to its first wait. It ends when the object is hidden or destroyed, and does not start
    // on a hidden one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    // Routines that only call `action`, in game time.
    RoutineHandle After(float seconds, std::function<void()> action);
    RoutineHandle Repeat(float firstDelay, float interval, std::function<void()> action);

    // The lifecycle, in order. Everything in a template is built and wired before any of it wakes.
    virtual void OnWake() {}  // once, when the object is first shown, even if the component is disabled
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, before its first frame
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}  // after animation
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only if it woke

private:
    friend class Object;
    friend class Lifecycle;

    // Which of the recurring calls the class overrides, so that the others cost nothing.
    struct Calls {
        bool fixedStep, frame, lateFrame;
    };

    bool IsShown() const;
    void Wake();
    void SyncRunning();

    Object* object = nullptr;
    std::vector<RoutineHandle> routines;
    int order = 0;
    Calls calls{};
    bool enabled = true;
    bool woken = false;
    bool running = false;
    bool started = false;
};

}  // namespace Quorvane
