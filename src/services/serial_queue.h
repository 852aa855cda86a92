#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/thread.h"

namespace Quorvane::Vantrel {

// Runs work from any number of threads on one of its own, strictly in turn. Under a crowd that beats a mutex, which
// lets latecomers push in and hands each turn to a thread that is asleep.
class SerialQueue {
public:
    SerialQueue() = default;
    ~SerialQueue();

    // Waits until `work` has run, and throws what it threw. From inside other work it runs at once.
    void Run(const std::function<void()>& work);

private:
    // Lives on the caller's stack until `done`.
    struct Task {
        const std::function<void()>& work;
        std::exception_ptr failure;
        bool done = false;
        std::condition_variable finished;
    };

    void Serve();
    void Perform(Task& task);

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Task*> waiting;
    bool closing = false;
    std::thread worker = StartThread([this] { Serve(); });
};

}  // namespace Quorvane::Vantrel
