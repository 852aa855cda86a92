/*
 * Queues work under a mutex and runs it in posting order on the thread that calls `RunPosted`.
 */
#include "base/dispatcher.h"

namespace Quorvane {

void Dispatcher::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

void Dispatcher::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        // Work runs unlocked, so it may itself post; that waits for the next call.
        const std::lock_guard lock(mutex);
        batch.swap(posted);
    }
    for (const auto& work : batch) work();
}

}  // namespace Quorvane
