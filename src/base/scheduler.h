#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "base/handle.h"

namespace Quorvane {

class Wait;

// The points of a frame at which waiting coroutines go on.
enum class ResumePoint { FixedStep, Frame, EndOfFrame };

// One running routine, with those nested in it, or one running task.
struct Fiber {
    std::coroutine_handle<> root;       // owned; empty once the fiber has ended
    std::coroutine_handle<> innermost;  // where it goes on
    const Wait* wait = nullptr;         // empty while it runs
    LifeWatch owner;
    bool stopped = false;

    bool IsRunning() const { return root && !stopped && !owner.IsGone(); }

    // Where to go next: to `next` while the fiber runs, else back to the scheduler, which then ends it.
    std::coroutine_handle<> GoOnWith(std::coroutine_handle<> next) const {
        return IsRunning() ? next : std::noop_coroutine();
    }
};

// Resumes a device's coroutines, always on its main thread and in the order in which they started.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    ~Scheduler() { Clear(); }

    // Takes over a fiber whose `root` has not run yet, and runs it up to its first wait.
    void Start(std::shared_ptr<Fiber> fiber);
    void Resume(ResumePoint point);
    void Clear();

    std::size_t FiberCount() const { return fibers.size(); }

private:
    bool ResumeReady(ResumePoint point, bool resultsOnly);

    std::vector<std::shared_ptr<Fiber>> fibers;
};

// Base of everything that a routine or a task can `co_await`.
class Wait {
public:
    virtual bool IsOver() const = 0;

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
        Fiber& fiber = *coroutine.promise().fiber;
        if (awaitsResult && fiber.IsRunning() && IsOver()) return false;
        fiber.innermost = coroutine;
        fiber.wait = this;
        return true;
    }

    ResumePoint point = ResumePoint::Frame;
    // Such a wait ends as soon as it is over, so a chain of tasks takes no more frames than its slowest link.
    bool awaitsResult = false;

protected:
    ~Wait() = default;
};

}  // namespace Quorvane
