/*
 * Writes entries through an spdlog logger to a rotating file and, on request, to stderr.
 */
#include "base/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Quorvane {

// 2 MiB; with one older file kept, the log takes about 4 MiB in all.
constexpr std::size_t kLargestFile = 2 << 20;
constexpr std::size_t kOlderFilesKept = 1;

LogFile::LogFile(const std::filesystem::path& path, bool echo) : logger(std::make_shared<spdlog::logger>("")) {
    auto& sinks = logger->sinks();
    // The `_st` sinks take no lock, so calls to `Write` must not overlap.
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLargestFile, kOlderFilesKept));
    if (echo) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger->set_pattern("%Y-%m-%d %T.%e %v");
    // `Write` logs every kind at info level, so each entry is flushed at once.
    logger->flush_on(spdlog::level::info);
    // A full disk must not fill the terminal instead.
    logger->set_error_handler([](const std::string&) {});
}

void LogFile::Write(const LogEntry& entry) {
    logger->info("[{}] {}", ToString(entry.kind), entry.message);
}

}  // namespace Quorvane
