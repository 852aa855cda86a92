// The software renderer of Debian 12 (Mesa 22.3's llvmpipe) frees a drawing fence as soon as an unlocked count says
// that its pixel threads are through with it, while the last of them may still hold the fence's lock. That thread's
// unlock then writes zeros into freed memory, which the allocator may already have linked into its bins, and a later
// malloc or free crashes far from the cause. This definition takes the place of the C library's for every library the
// program loads, the renderer's among them, and destroys a mutex only once no other thread holds it.
#include <dlfcn.h>
#include <pthread.h>
#include <sys/syscall.h>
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
constexpr double kHolderPatienceSeconds = 2;

int DestroyForReal(pthread_mutex_t* mutex) {
#ifdef VANTREL_THREAD_SANITIZER
    return __interceptor_pthread_mutex_destroy(mutex);  // so that the sanitizer still learns of it
#else
    using Destroy = int (*)(pthread_mutex_t*);
    static const auto next = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "pthread_mutex_destroy"));
    return next(mutex);
#endif
}

// Only another live thread of this process will ever let go: this thread would wait for itself, and a thread that
// has ended, or one of another process sharing the lock, is not what the renderer's fence suffers from.
bool HeldByAnotherLiveThread(const pthread_mutex_t* mutex) {
    const pid_t owner = mutex->__data.__owner;
    if (owner <= 0 || owner == gettid()) return false;
    return syscall(SYS_tgkill, getpid(), owner, 0) == 0;
}

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // a clock that corrections of the calendar leave alone
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Returns once the holder, if any, has let go, or its patience has run out. It polls with trylock, which every
// sanitizer follows, rather than with a timed lock on the monotonic clock, which ThreadSanitizer does not.
void AwaitHolder(pthread_mutex_t* mutex) {
    if (!HeldByAnotherLiveThread(mutex)) return;
    const double deadline = MonotonicSeconds() + kHolderPatienceSeconds;
    constexpr timespec kPause{.tv_sec = 0, .tv_nsec = 100'000};
    int taken = EBUSY;
    // A holder that ends meanwhile, or had ended but was not yet gone, will not let go either.
    while ((taken = pthread_mutex_trylock(mutex)) == EBUSY && MonotonicSeconds() < deadline &&
           HeldByAnotherLiveThread(mutex))
        nanosleep(&kPause, nullptr);
    if (taken == 0 || taken == EOWNERDEAD) pthread_mutex_unlock(mutex);
}

}  // namespace

extern "C" int pthread_mutex_destroy(pthread_mutex_t* mutex) {
    AwaitHolder(mutex);
    return DestroyForReal(mutex);
}
