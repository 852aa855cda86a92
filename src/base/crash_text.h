#pragma once

#include <csignal>
#include <string_view>

namespace Quorvane {

// A line of text built without allocating, for a signal handler.
class CrashText {
public:
    CrashText& operator<<(std::string_view text);
    CrashText& operator<<(long number);
    CrashText& Hex(unsigned long number);
    std::string_view View() const { return {buffer, length}; }

private:
    char buffer[256];
    std::size_t length = 0;
};

// The first line of a crash's trace: the signal, and its code and the faulting address, or who sent it.
//   "Crash: SIGSEGV (SEGV_MAPERR) at 0x10. The stack, innermost first:\n"
//   "Crash: SIGSEGV, sent by process 4321. The stack, innermost first:\n"
CrashText DescribeCrash(int signal, const siginfo_t& info, pid_t self);

}  // namespace Quorvane
