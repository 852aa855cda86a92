#pragma once

#include <string_view>

namespace Quorvane::Logger {

// A bit mask.
enum class LogType { None = 0, Log = 1, Warning = 2, Error = 4, Verbose = 7 };

// The bridge's way into the device's log. Main thread only.
class TallowgrinLogger {
public:
    static constexpr std::string_view kPrefix = "[Tallowgrin]";

    // Throws `std::out_of_range` for a type that passes the mask but is no single level.
    static void Log(std::string_view message, LogType logType = LogType::Log);
    static void SetLogType(LogType logType);
};

}  // namespace Quorvane::Logger
