// The software renderer of Debian 12 (Mesa 22.3's llvmpipe) frees a drawing fence as soon as an unlocked count says
// that its pixel threads are through with it, while the last of them may still hold the fence's lock. That thread's
// unlock then writes zeros into freed memory, which the allocator may already have linked into its bins, and a later
// malloc or free crashes far from the cause. This definition takes the place of the C library's for every library the
// program loads, the renderer's among them, and destroys a mutex only once no other thread holds it.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VANTREL_THREAD_SANITIZER 1
extern "C" int __interceptor_pthread_mutex_destroy(pthread_mutex_t* mutex);
#endif
#endif

namespace {

// Long enough for a thread that was preempted while holding the lock; a lock held for good is destroyed regardless.
constexpr std::time_t kHolderPatienceSeconds = 2;

int DestroyForReal(pthread_mutex_t* mutex) {
#ifdef VANTREL_THREAD_SANITIZER
    return __interceptor_pthread_mutex_destroy(mutex);  // so that the sanitizer still learns of it
#else
    using Destroy = int (*)(pthread_mutex_t*);
    static const auto next = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "pthread_mutex_destroy"));
    return next(mutex);
#endif
}

// Returns once the holder, if any, has let go.
void AwaitHolder(pthread_mutex_t* mutex) {
    if (mutex->__data.__owner == gettid()) return;  // this thread would wait for itself
    int taken = pthread_mutex_trylock(mutex);
    if (taken == EBUSY) {
        timespec deadline{};
        clock_gettime(CLOCK_REALTIME, &deadline);
        deadline.tv_sec += kHolderPatienceSeconds;
        taken = pthread_mutex_timedlock(mutex, &deadline);
    }
    if (taken == 0 || taken == EOWNERDEAD) pthread_mutex_unlock(mutex);
}

}  // namespace

extern "C" int pthread_mutex_destroy(pthread_mutex_t* mutex) {
    AwaitHolder(mutex);
    return DestroyForReal(mutex);
}
