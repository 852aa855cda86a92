#include "base/crash_trace.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "base/crash_text.h"
#include "base/thread.h"

namespace Quorvane::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(CrashTrace, TheFirstLineNamesTheFaultOrItsSender) {
    constexpr pid_t kSelf = 1000;
    const auto fault = [](int signal, int code, std::uintptr_t address) {
        siginfo_t info{};
        info.si_signo = signal;
        info.si_code = code;
        info.si_addr = reinterpret_cast<void*>(address);
        return info;
    };
    const auto sent = [](int signal, int code, pid_t sender) {
        siginfo_t info{};
        info.si_signo = signal;
        info.si_code = code;
        info.si_pid = sender;
        return info;
    };
    for (const auto& [info, first] : {
             std::pair{fault(SIGSEGV, SEGV_MAPERR, 0x10), "Crash: SIGSEGV (SEGV_MAPERR) at 0x10."},
             {fault(SIGFPE, FPE_INTDIV, 0x5566aabb), "Crash: SIGFPE (FPE_INTDIV) at 0x5566aabb."},
             {fault(SIGBUS, 99, 0), "Crash: SIGBUS (code 99) at 0x0."},
             {sent(SIGSEGV, SI_USER, 4321), "Crash: SIGSEGV, sent by process 4321."},
             {sent(SIGABRT, SI_TKILL, kSelf), "Crash: SIGABRT, raised by the program itself."},
         }) {
        EXPECT_EQ(DescribeCrash(info.si_signo, info, kSelf).View(),
                  std::string(first) + " The stack, innermost first:\n");
    }
}

struct Ending {
    int signal = 0;  // 0 when it did not end in time
    std::string output;
};

// Runs `crash` in a child whose standard error comes here, and returns how it ended within `patience`.
Ending CrashInAChild(void (*crash)(), std::chrono::seconds patience = std::chrono::seconds(10)) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        TraceCrashes();
        crash();
        _exit(0);
    }
    close(pipeEnds[1]);
    Ending ending;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(pipeEnds[0]);
            return ending;
        }
        pollfd readable{.fd = pipeEnds[0], .events = POLLIN, .revents = 0};
        char chunk[4096];
        if (poll(&readable, 1, 20) > 0) {
            const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
            if (got > 0) ending.output.append(chunk, static_cast<std::size_t>(got));
        }
    }
    char chunk[4096];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) ending.output.append(chunk, got);
    close(pipeEnds[0]);
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    return ending;
}

void WriteToAddress16() {
    *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1;
}

volatile int depthLimit = -1;  // never reached, but the compiler cannot know

[[gnu::noinline]] int Recurse(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == depthLimit) return 0;
    return Recurse(depth + 1) + frame[0];
}

void OverflowTheStackOfAThreadOfOurOwn() {
    StartThread([] { Recurse(0); }).join();
}

// A standard error that nobody reads, filled up, so that the trace can never be written.
void JamStandardError() {
    int jam[2];
    if (pipe(jam) != 0) return;
    fcntl(jam[1], F_SETFL, O_NONBLOCK);
    const char filler[4096] = {};
    while (write(jam[1], filler, sizeof filler) > 0) {
    }
    fcntl(jam[1], F_SETFL, 0);
    dup2(jam[1], STDERR_FILENO);
}

void CrashWhileTheTraceCannotBeWritten() {
    JamStandardError();
    WriteToAddress16();
}

void CrashOnTwoThreadsWhileTheTraceCannotBeWritten() {
    JamStandardError();
    std::thread second([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        WriteToAddress16();
    });
    WriteToAddress16();
    second.join();
}

TEST(CrashTrace, ACrashIsTracedAndEndsTheProgramByItsSignal) {
    const Ending fault = CrashInAChild(WriteToAddress16);
    EXPECT_EQ(fault.signal, SIGSEGV);
    EXPECT_THAT(fault.output, StartsWith("Crash: SIGSEGV (SEGV_MAPERR) at 0x10. The stack, innermost first:\n"));

    const Ending overflow = CrashInAChild(OverflowTheStackOfAThreadOfOurOwn);
    EXPECT_EQ(overflow.signal, SIGSEGV);
    EXPECT_THAT(overflow.output, StartsWith("Crash: SIGSEGV (SEGV_"))
        << "a thread of our own has a stack for the trace";
}

// However the trace is held up, a thread that crashes beside it or a descriptor that takes nothing, the program ends
// within a few seconds, and by the signal, rather than living on.
TEST(CrashTrace, ATraceThatIsHeldUpStillEndsTheProgram) {
    // The user-mode emulator that runs the 64-bit ARM tests cannot end a program by a signal that a handler raises
    // while a handler of that signal runs: a ten-line program that does so hangs under it too, and dies on the machine.
    if (std::getenv("VANTREL_EMULATOR")) GTEST_SKIP() << "an emulator's signals";
    for (const auto crash : {CrashWhileTheTraceCannotBeWritten, CrashOnTwoThreadsWhileTheTraceCannotBeWritten}) {
        EXPECT_EQ(CrashInAChild(crash).signal, SIGSEGV);
    }
}

}  // namespace
}  // namespace Quorvane::Testing
