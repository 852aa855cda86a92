#pragma once

#include <filesystem>

namespace Quorvane {

// From now on a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT) writes "Crash: SIGNAL" and the stack to stderr and,
// when `log` is given, at the end of that file, then ends the program by the same signal, so that its exit status and
// core dump stay as they would be. Each frame reads "program(+offset) [address]": addr2line or llvm-symbolizer turns
// the offset into a line. Call it once, early; the file is opened now, since a crashed program can trust no allocator.
void TraceCrashes(const std::filesystem::path& log = {});

}  // namespace Quorvane
