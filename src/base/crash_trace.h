#pragma once

#include <filesystem>

namespace Quorvane {

// From now on a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT) writes its trace to stderr and, when `log` is
// given, at the end of that file, then ends the program by the same signal, so that its exit status and core dump stay
// as they would be. The first line names the signal and its code and address, or the process that sent it (see
// `DescribeCrash`); each frame after it reads "program(+offset) [address]", which addr2line or llvm-symbolizer turns
// into a line. A trace that has not ended within a few seconds ends the program all the same. Call it once, early, on
// the main thread; the file is opened now, since a crashed program can trust no allocator.
void TraceCrashes(const std::filesystem::path& log = {});

// Gives the calling thread, for as long as it lives, a stack of its own for the crash handler, so that a stack
// overflow is traced too. `StartThread` calls it; the main thread's comes with `TraceCrashes`.
void KeepSignalStack();

}  // namespace Quorvane
