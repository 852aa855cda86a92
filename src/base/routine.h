#pragma once

#include <utility>

#include "base/waits.h"

namespace Quorvane {

// Refers to a started routine. `co_await` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

    bool IsRunning() const { return fiber && fiber->IsRunning(); }
    bool BelongsTo(const Tracked& owner) const { return fiber && fiber->owner == owner.Watch(); }

    // A routine that stops itself runs on to its next wait.
    void Stop() const {
        if (fiber) fiber->stopped = true;
    }

    Until operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::shared_ptr<Fiber> fiber;
};

// A coroutine that spans frames. It does nothing until it is started, usually by `Component::StartRoutine`, or
// awaited by another routine, as part of which it then runs. An exception that leaves it is logged and ends it.
//
// Take parameters by value, and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().fiber->GoOnWith(ended.promise().caller);
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        BackToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(coroutine); }

    // Runs it up to its first wait; it never goes on once `owner` is gone. Its handle joins `running` first, so that
    // it can be stopped from within; handles of ended routines leave that list.
    RoutineHandle Start(LifeWatch owner, std::vector<RoutineHandle>& running) &&;

    bool await_ready() const { return !coroutine; }
    void await_resume() const {}

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        coroutine.promise().fiber = caller.promise().fiber;
        coroutine.promise().caller = caller;
        return caller.promise().fiber->GoOnWith(coroutine);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace Quorvane
