#include "base/task.h"

#include "base/context.h"

namespace Quorvane {

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TaskCancelled&) {
    } catch (const std::exception& error) {
        WriteLog(LogKind::Exception, error.what());
    }
}

// The task may end inside `Start` and take this awaiter with it, so nothing is touched afterwards.
void Detail::TaskLaunch::await_suspend(std::coroutine_handle<> coroutine) const {
    auto launched = std::make_shared<Fiber>(Fiber{.root = coroutine, .owner = owner});
    fiber = launched.get();
    Context::Current().scheduler.Start(std::move(launched));
}

}  // namespace Quorvane
