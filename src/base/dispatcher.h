#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Quorvane {

// Carries work from any thread to a device's main thread.
class Dispatcher {
public:
    void Post(std::function<void()> work);
    void RunPosted();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

}  // namespace Quorvane
