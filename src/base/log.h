#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Quorvane {

enum class LogKind { Log, Warning, Error, Exception };

struct LogEntry {
    LogKind kind;
    std::string message;
};

std::string_view ToString(LogKind kind);

// Goes to the `onLog` of the device that is being stepped. On other threads and in the server it goes to stderr.
void WriteLog(LogKind kind, std::string message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Quorvane
