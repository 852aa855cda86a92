#pragma once

#include <future>
#include <thread>
#include <type_traits>
#include <utility>

#include "base/crash_trace.h"

namespace Quorvane {

// Every thread that the program starts itself goes through these, so that its crashes are traced like the main one's.
template <class Work>
std::thread StartThread(Work work) {
    return std::thread([work = std::move(work)]() mutable {
        KeepSignalStack();
        work();
    });
}

// The same, for a thread that takes a stop token.
template <class Work>
std::jthread StartStoppableThread(Work work) {
    return std::jthread([work = std::move(work)](std::stop_token stop) mutable {
        KeepSignalStack();
        work(std::move(stop));
    });
}

// Runs `work` on a thread of its own, which ends with it; the future holds its value or its exception.
template <class Work>
std::future<std::invoke_result_t<Work>> StartTask(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    std::future<std::invoke_result_t<Work>> result = task.get_future();
    StartThread(std::move(task)).detach();
    return result;
}

}  // namespace Quorvane
