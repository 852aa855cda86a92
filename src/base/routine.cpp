/*
 * Turns a suspended coroutine into a `Fiber`, lists its handle and passes it to the current
 * context's scheduler.
 */
#include "base/routine.h"

#include "base/context.h"
#include "base/task.h"

namespace Quorvane {

void Routine::promise_type::unhandled_exception() const {
    LogFailure(std::current_exception());
    fiber->stopped = true;
}

RoutineHandle Routine::Start(LifeWatch owner, std::vector<RoutineHandle>& running) && {
    if (!coroutine) return {};
    auto fiber = std::make_shared<Fiber>();
    coroutine.promise().fiber = fiber.get();
    // Empties `coroutine`, so that this object's destructor does not destroy the frame that the
    // fiber now refers to.
    fiber->root = std::exchange(coroutine, {});
    fiber->owner = std::move(owner);

    std::erase_if(running, [](const RoutineHandle& old) { return !old.IsRunning(); });
    running.emplace_back(fiber);
    Context::Current().scheduler.Start(fiber);
    return RoutineHandle(std::move(fiber));
}

}  // namespace Quorvane
