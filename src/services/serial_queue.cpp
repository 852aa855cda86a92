#include "services/serial_queue.h"

#include <utility>

namespace Quorvane::Vantrel {

SerialQueue::~SerialQueue() {
    Run([this] { closing = true; });
    worker.join();
}

void SerialQueue::Run(const std::function<void()>& work) {
    if (std::this_thread::get_id() == worker.get_id()) return work();
    Task task{work};
    std::unique_lock lock(mutex);
    waiting.push_back(&task);
    changed.notify_one();
    task.finished.wait(lock, [&] { return task.done; });
    if (task.failure) std::rethrow_exception(task.failure);
}

void SerialQueue::Serve() {
    std::unique_lock lock(mutex);
    while (!closing) {
        changed.wait(lock, [this] { return !waiting.empty(); });
        const std::vector<Task*> batch = std::exchange(waiting, {});
        lock.unlock();
        for (Task* task : batch) Perform(*task);
        lock.lock();
    }
}

// A failure is handed over whole, so that only the caller ever holds it. Shared, it would end on whichever thread let
// go last, by a count kept inside the C++ runtime, where the thread checker cannot see it.
void SerialQueue::Perform(Task& task) {
    std::exception_ptr failure;
    try {
        task.work();
    } catch (...) {
        failure = std::current_exception();
    }
    const std::scoped_lock lock(mutex);
    task.failure = std::move(failure);
    task.done = true;
    // Under the lock: the caller may return, and take the task with it, as soon as the lock is free.
    task.finished.notify_one();
}

}  // namespace Quorvane::Vantrel
