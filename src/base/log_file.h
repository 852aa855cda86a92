#pragma once

#include <filesystem>
#include <memory>

#include "base/handle.h"
#include "base/log.h"

namespace spdlog {
class logger;
}

namespace Quorvane {

// Keeps log entries in a file of bounded size.
class LogFile : public Tracked {
public:
    // `echo` also prints them to the terminal. Throws when the file cannot be opened.
    LogFile(const std::filesystem::path& path, bool echo);

    void Write(const LogEntry& entry);

private:
    std::shared_ptr<spdlog::logger> logger;
};

}  // namespace Quorvane
