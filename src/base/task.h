#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <stdexcept>
#include <variant>

#include "base/waits.h"

namespace Quorvane {

// How a task fails when it is cancelled, or when its owner is destroyed before it ends.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("The operation was cancelled.") {}
};

// Logs an exception that nobody handled. Cancellations are passed over.
void LogFailure(const std::exception_ptr& failure);

namespace Detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Settled once, from any thread; the first outcome stands.
template <class T>
struct TaskState {
    ~TaskState() {
        if (failure && !observed) LogFailure(failure);
    }

    bool Settle(std::optional<TaskValue<T>> result, std::exception_ptr error) {
        if (claimed.exchange(true)) return false;
        if (result) value.emplace(std::move(*result));
        failure = std::move(error);
        done = true;
        return true;
    }

    std::atomic<bool> claimed = false;
    std::atomic<bool> done = false;
    std::optional<TaskValue<T>> value;
    std::exception_ptr failure;
    bool observed = false;
};

template <class T>
struct TaskReturn {
    void return_value(T value) { state->Settle(std::move(value), nullptr); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() const { state->Settle(std::monostate{}, nullptr); }
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

// Hands a new task to the scheduler, which runs it at once.
struct TaskLaunch : std::suspend_always {
    void await_suspend(std::coroutine_handle<> coroutine) const;

    Fiber*& fiber;
    LifeWatch owner;
};

}  // namespace Detail

// A result that comes later: `co_await` gives its value or throws its failure, always on the main thread.
//
// As a coroutine it starts at once and, unlike a routine, goes on while its object is hidden. When it is a member of
// a `Tracked` (or takes one as its first parameter) it is cancelled once that is gone. Take other parameters by value.
// A failure that nobody awaits is logged.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskReturn<T> {
        promise_type() = default;
        template <std::derived_from<Tracked> Owner>
        explicit promise_type(Owner& owner, const auto&...) : owner(owner.Watch()) {}
        ~promise_type() {
            if (!this->state->claimed) this->state->Settle(std::nullopt, std::make_exception_ptr(TaskCancelled()));
        }

        Task get_return_object() { return Task(this->state); }
        Detail::TaskLaunch initial_suspend() { return {{}, fiber, owner}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void unhandled_exception() { this->state->Settle(std::nullopt, std::current_exception()); }

        Fiber* fiber = nullptr;
        LifeWatch owner;
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return state->done; }

    // Only once it is done. Throws its failure.
    T Result() const {
        state->observed = true;
        if (state->failure) std::rethrow_exception(state->failure);
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    auto operator co_await() const {
        struct Completion final : Wait {
            explicit Completion(Task task) : task(std::move(task)) { awaitsResult = true; }
            bool IsOver() const override { return task.IsDone(); }
            T await_resume() const { return task.Result(); }
            Task task;
        };
        return Completion(*this);
    }

private:
    std::shared_ptr<Detail::TaskState<T>> state;
};

// The producing end of a task, for callbacks and other threads. Copies share one task.
// Each setter returns false when the task was already settled.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    bool SetResult(Detail::TaskValue<T> value) const { return state->Settle(std::move(value), nullptr); }
    bool SetResult() const
        requires std::is_void_v<T>
    {
        return SetResult({});
    }

    bool SetFailure(std::exception_ptr failure) const { return state->Settle(std::nullopt, std::move(failure)); }
    bool SetFailure(const std::derived_from<std::exception> auto& failure) const {
        return SetFailure(std::make_exception_ptr(failure));
    }
    bool Cancel() const { return SetFailure(TaskCancelled()); }

private:
    std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
};

}  // namespace Quorvane
