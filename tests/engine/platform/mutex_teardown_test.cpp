#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace Quorvane::Testing {
namespace {

// As the software renderer does with a fence: another thread still holds the lock when the owner of the memory
// destroys the mutex and frees it. The call goes the way a loaded library's does.
TEST(MutexTeardown, ALoadedLibraryDestroysAMutexOnlyOnceItsHolderHasLetGo) {
    using Destroy = int (*)(pthread_mutex_t*);
    const auto destroy = reinterpret_cast<Destroy>(dlsym(RTLD_DEFAULT, "pthread_mutex_destroy"));
    auto fence = std::make_unique<pthread_mutex_t>();
    pthread_mutex_init(fence.get(), nullptr);
    std::atomic<bool> locked = false, lettingGo = false;
    std::thread holder([&] {
        pthread_mutex_lock(fence.get());
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // preempted inside its last signal
        lettingGo = true;
        pthread_mutex_unlock(fence.get());
    });
    while (!locked) std::this_thread::yield();

    EXPECT_EQ(destroy(fence.get()), 0);
    EXPECT_TRUE(lettingGo);
    holder.join();
}

}  // namespace
}  // namespace Quorvane::Testing
