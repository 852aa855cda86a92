#include "base/crash_trace.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/crash_text.h"

namespace Quorvane {
namespace {

// Everything the handler touches is made before any crash: it may run on a ruined heap.
constexpr std::array<int, 5> kCrashes{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kDeepestTrace = 64;
// How long the trace may take before the program ends regardless: a thread that crashed inside the loader, say,
// holds a lock that the trace needs.
constexpr unsigned kHandlerSeconds = 3;
constexpr std::size_t kHandlerStackBytes = 64 << 10;

int logDescriptor = -1;
char logPath[4096];
std::atomic_flag crashing;
std::atomic<int> fatalSignal;

void Put(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The log may have been rotated since it was opened: the trace belongs in the file that now has its name.
int CurrentLog() {
    struct stat opened {
    }, named{};
    if (logDescriptor < 0 || stat(logPath, &named) != 0 || fstat(logDescriptor, &opened) != 0) return logDescriptor;
    if (named.st_ino == opened.st_ino && named.st_dev == opened.st_dev) return logDescriptor;
    const int fresh = open(logPath, O_WRONLY | O_APPEND | O_CLOEXEC);
    return fresh >= 0 ? fresh : logDescriptor;
}

// Ends the program by `signal`'s default action, so that its exit status and core dump stay as they would be.
[[noreturn]] void EndBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);  // only if the signal was sent, and its default action ignores it
}

void OnPatienceRunOut(int) {
    EndBy(fatalSignal.load());
}

// The trace may not keep a dying program alive for longer than `kHandlerSeconds`.
void BoundTheTrace(int signal) {
    fatalSignal = signal;
    struct sigaction action {};
    action.sa_handler = OnPatienceRunOut;
    sigaction(SIGALRM, &action, nullptr);
    alarm(kHandlerSeconds);
}

void OnCrash(int signal, siginfo_t* info, void*) {
    // Another thread is writing its trace, whose end, or its patience's, ends this one too.
    if (crashing.test_and_set()) {
        while (true) pause();
    }
    BoundTheTrace(signal);
    const CrashText headline = DescribeCrash(signal, *info, getpid());
    std::array<void*, kDeepestTrace> frames{};
    const int depth = backtrace(frames.data(), kDeepestTrace);
    for (const int descriptor : {STDERR_FILENO, CurrentLog()}) {
        if (descriptor < 0) continue;
        Put(descriptor, headline.View());
        backtrace_symbols_fd(frames.data(), depth, descriptor);
    }
    EndBy(signal);
}

// A stack for the crash handler, since one that has overflowed leaves it none; freed as its thread ends.
class SignalStack {
public:
    SignalStack() {
        memory = mmap(nullptr, kHandlerStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return;
        const stack_t stack{.ss_sp = memory, .ss_flags = 0, .ss_size = kHandlerStackBytes};
        sigaltstack(&stack, nullptr);
    }
    ~SignalStack() {
        if (memory == MAP_FAILED) return;
        const stack_t none{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        sigaltstack(&none, nullptr);
        munmap(memory, kHandlerStackBytes);
    }
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;

private:
    void* memory = MAP_FAILED;
};

}  // namespace

void KeepSignalStack() {
    thread_local const SignalStack stack;
}

void TraceCrashes(const std::filesystem::path& log) {
    std::array<void*, 1> warmUp{};
    backtrace(warmUp.data(), 1);  // loads libgcc now, which the handler could not do without allocating

    if (logDescriptor >= 0) close(std::exchange(logDescriptor, -1));
    if (!log.empty() && log.native().size() < sizeof logPath) {
        std::strcpy(logPath, log.c_str());
        logDescriptor = open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }

    KeepSignalStack();
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    action.sa_flags = SA_ONSTACK | SA_SIGINFO;
    // A second fault while the trace is written ends the program at once, by the kernel's hand.
    sigemptyset(&action.sa_mask);
    for (const int signal : kCrashes) sigaddset(&action.sa_mask, signal);
    for (const int signal : kCrashes) sigaction(signal, &action, nullptr);
}

}  // namespace Quorvane
