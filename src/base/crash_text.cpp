/*
 * Composes the headline of a crash trace in a fixed buffer inside the object, using no heap, since
 * a signal handler runs it. DescribeCrash names the signal and then branches on its code, because
 * the details that mean something differ between a fault and a sent signal. All text passes
 * through the string append, which guards the buffer's end.
 */
#include "base/crash_text.h"

#include <algorithm>
#include <array>

namespace Quorvane {
namespace {

struct Code {
    int signal;
    int code;
    std::string_view name;
};

// Code numbers repeat between signals, SEGV_MAPERR and BUS_ADRALN both being 1, so an entry
// matches only with its signal.
constexpr std::array kCodes{
    Code{SIGSEGV, SEGV_MAPERR, "SEGV_MAPERR"}, Code{SIGSEGV, SEGV_ACCERR, "SEGV_ACCERR"},
    Code{SIGBUS, BUS_ADRALN, "BUS_ADRALN"},    Code{SIGBUS, BUS_ADRERR, "BUS_ADRERR"},
    Code{SIGBUS, BUS_OBJERR, "BUS_OBJERR"},    Code{SIGFPE, FPE_INTDIV, "FPE_INTDIV"},
    Code{SIGFPE, FPE_INTOVF, "FPE_INTOVF"},    Code{SIGFPE, FPE_FLTDIV, "FPE_FLTDIV"},
    Code{SIGFPE, FPE_FLTOVF, "FPE_FLTOVF"},    Code{SIGFPE, FPE_FLTUND, "FPE_FLTUND"},
    Code{SIGFPE, FPE_FLTRES, "FPE_FLTRES"},    Code{SIGFPE, FPE_FLTINV, "FPE_FLTINV"},
    Code{SIGILL, ILL_ILLOPC, "ILL_ILLOPC"},    Code{SIGILL, ILL_ILLOPN, "ILL_ILLOPN"},
    Code{SIGILL, ILL_ILLADR, "ILL_ILLADR"},    Code{SIGILL, ILL_ILLTRP, "ILL_ILLTRP"},
    Code{SIGILL, ILL_PRVOPC, "ILL_PRVOPC"},    Code{SIGILL, ILL_PRVREG, "ILL_PRVREG"},
    Code{SIGILL, ILL_COPROC, "ILL_COPROC"},    Code{SIGILL, ILL_BADSTK, "ILL_BADSTK"},
};

constexpr std::array<std::pair<int, std::string_view>, 5> kSignals{
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}}};

// A code of zero or less says that a process sent the signal (kill, sigqueue, tgkill); a positive one, the kernel.
bool WasSent(const siginfo_t& info) {
    return info.si_code <= 0;
}

// Call it only for a signal that was not sent: `si_addr` shares its storage with the sender's
// details.
void NameTheFault(CrashText& text, int signal, const siginfo_t& info) {
    const auto code = std::find_if(kCodes.begin(), kCodes.end(), [&](const Code& known) {
        return known.signal == signal && known.code == info.si_code;
    });
    if (code != kCodes.end()) {
        text << " (" << code->name << ")";
    } else {
        // A code without an entry is still reported, as a number.
        text << " (code " << static_cast<long>(info.si_code) << ")";
    }
    text << " at ";
    text.Hex(reinterpret_cast<unsigned long>(info.si_addr));
}

}  // namespace

CrashText& CrashText::operator<<(std::string_view text) {
    // Text that does not fit is cut off, so a long line loses its end but never overruns the
    // buffer.
    const std::size_t room = sizeof buffer - length;
    const std::size_t taken = std::min(room, text.size());
    std::copy_n(text.data(), taken, buffer + length);
    length += taken;
    return *this;
}

CrashText& CrashText::operator<<(long number) {
    char digits[24];
    int count = 0;
    // Negates as unsigned, because the lowest long has no positive counterpart and negating it as
    // signed would overflow.
    unsigned long magnitude =
        number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
    do {
        // Digits come out last first, 42 as 2 then 4, and are appended backwards. The loop runs at
        // least once, so 0 prints as "0".
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (number < 0) *this << "-";
    while (count > 0) *this << std::string_view(&digits[--count], 1);
    return *this;
}

CrashText& CrashText::Hex(unsigned long number) {
    // Sixteen digits hold a 64-bit number in full.
    char digits[16];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[number % 16];
        number /= 16;
    } while (number > 0);
    *this << "0x";
    while (count > 0) *this << std::string_view(&digits[--count], 1);
    return *this;
}

CrashText DescribeCrash(int signal, const siginfo_t& info, pid_t self) {
    CrashText text;
    text << "Crash: ";
    const auto known =
        std::find_if(kSignals.begin(), kSignals.end(), [&](const auto& entry) { return entry.first == signal; });
    if (known != kSignals.end()) {
        text << known->second;
    } else {
        text << "signal " << static_cast<long>(signal);
    }
    // `si_pid` is read only on the sent branches. A call to abort() lands there too, with the
    // program's own id.
    if (!WasSent(info)) {
        NameTheFault(text, signal, info);
    } else if (info.si_pid == self) {
        text << ", raised by the program itself";
    } else {
        text << ", sent by process " << static_cast<long>(info.si_pid);
    }
    text << ". The stack, innermost first:\n";
    return text;
}

}  // namespace Quorvane
