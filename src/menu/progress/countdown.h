#pragma once

#include <fmt/format.h>

#include <chrono>
#include <string>

namespace Quorvane::Vantrel {

// " 01h 02m 03s". Whole days are not shown.
inline std::string FormatTime(std::chrono::duration<double> span) {
    const auto seconds = static_cast<long long>(span.count());
    return fmt::format(" {:02}h {:02}m {:02}s", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace Quorvane::Vantrel
