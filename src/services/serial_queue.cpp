#include "services/serial_queue.h"

#include <utility>

namespace Quorvane::Vantrel {

SerialQueue::~SerialQueue() {
    Run([this] { closing = true; });
    worker.join();
}

void SerialQueue::Run(const std::function<void()>& work) {
    if (std::this_thread::get_id() == worker.get_id()) return work();
    std::unique_lock lock(mutex);
    std::future<void> outcome = waiting.emplace_back(std::cref(work)).get_future();
    lock.unlock();
    changed.notify_one();
    outcome.get();
}

void SerialQueue::Serve() {
    while (!closing) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !waiting.empty(); });
        auto batch = std::exchange(waiting, {});
        lock.unlock();
        for (auto& task : batch) task();
    }
}

}  // namespace Quorvane::Vantrel
