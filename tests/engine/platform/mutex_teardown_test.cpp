#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

namespace Quorvane::Testing {
namespace {

using Destroy = int (*)(pthread_mutex_t*);

// The definition that a loaded library's call reaches.
Destroy LoadedLibrarysDestroy() {
    return reinterpret_cast<Destroy>(dlsym(RTLD_DEFAULT, "pthread_mutex_destroy"));
}

// As the software renderer does with a fence: another thread still holds the lock when the owner of the memory
// destroys the mutex and frees it. The call goes the way a loaded library's does.
TEST(MutexTeardown, ALoadedLibraryDestroysAMutexOnlyOnceItsHolderHasLetGo) {
    const Destroy destroy = LoadedLibrarysDestroy();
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

// Nobody will let go of a lock that this thread holds, or that a thread which has ended held: the destroy answers at
// once, as the C library's does, rather than after the patience meant for a preempted holder.
TEST(MutexTeardown, ALockThatNoOtherLiveThreadHoldsIsNotWaitedFor) {
    const auto heldHere = [](pthread_mutex_t* mutex) { pthread_mutex_lock(mutex); };
    const auto heldByAThreadThatEnded = [](pthread_mutex_t* mutex) {
        std::thread([mutex] { pthread_mutex_lock(mutex); }).join();
    };
    for (const auto& [hold, holder] : {std::pair<void (*)(pthread_mutex_t*), const char*>{heldHere, "this thread"},
                                       {heldByAThreadThatEnded, "a thread that has ended"}}) {
        pthread_mutex_t lock;
        pthread_mutex_init(&lock, nullptr);
        hold(&lock);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(LoadedLibrarysDestroy()(&lock), EBUSY) << holder;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << holder << " was waited for";
    }
}

}  // namespace
}  // namespace Quorvane::Testing
