#include "base/crash_trace.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <string_view>
#include <utility>

namespace Quorvane {
namespace {

// Everything the handler touches is made before any crash: it may run on a ruined heap.
constexpr std::array<std::pair<int, std::string_view>, 5> kCrashes{
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}}};
constexpr int kDeepestTrace = 64;

int logDescriptor = -1;
char logPath[4096];
std::atomic_flag crashing;
// A stack that has overflowed leaves none for the handler, so the main thread keeps another.
alignas(16) char handlerStack[64 << 10];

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

void OnCrash(int signal) {
    // Another thread is writing its trace, and its end ends this one too.
    if (crashing.test_and_set()) {
        while (true) pause();
    }
    std::string_view name = "a fatal signal";
    for (const auto& [number, crashName] : kCrashes) {
        if (number == signal) name = crashName;
    }
    std::array<void*, kDeepestTrace> frames{};
    const int depth = backtrace(frames.data(), kDeepestTrace);
    for (const int descriptor : {STDERR_FILENO, CurrentLog()}) {
        if (descriptor < 0) continue;
        Put(descriptor, "Crash: ");
        Put(descriptor, name);
        Put(descriptor, ". The stack, innermost first:\n");
        backtrace_symbols_fd(frames.data(), depth, descriptor);
    }
    // The signal stays blocked until the handler returns; then its default action ends the program.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

void TraceCrashes(const std::filesystem::path& log) {
    std::array<void*, 1> warmUp{};
    backtrace(warmUp.data(), 1);  // loads libgcc now, which the handler could not do without allocating

    if (logDescriptor >= 0) close(std::exchange(logDescriptor, -1));
    if (!log.empty() && log.native().size() < sizeof logPath) {
        std::strcpy(logPath, log.c_str());
        logDescriptor = open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }

    const stack_t stack{.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnCrash;
    action.sa_flags = SA_ONSTACK;
    // A second fault while the trace is written ends the program at once, by the kernel's hand.
    sigemptyset(&action.sa_mask);
    for (const auto& [signal, name] : kCrashes) sigaddset(&action.sa_mask, signal);
    for (const auto& [signal, name] : kCrashes) sigaction(signal, &action, nullptr);
}

}  // namespace Quorvane
