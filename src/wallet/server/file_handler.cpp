/*
 * Tells whether a file exists and what it holds, in futures that other threads can wait for. The
 * web request handler posts its work to the main thread, where Request traces the steps and then
 * runs IsFile or WholeFile. The file system handler sends only its log lines there: it tests for
 * the file on the caller's thread and leaves reading to StartTask.
 */
#include "wallet/server/file_handler.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/thread.h"

namespace Quorvane::Server::FileSystem {
namespace {

using Logger::LogType;
using Logger::TallowgrinLogger;
using Path = std::filesystem::path;

bool IsFile(const Path& path) {
    // Choosing the overload with an error code keeps it from throwing; a path that cannot be
    // examined counts as no file.
    std::error_code unreachable;
    return is_regular_file(path, unreachable);
}

std::string WholeFile(const Path& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path.string());
    return std::move(*bytes);
}

void Trace(std::string_view step) {
    TallowgrinLogger::Log(fmt::format("[WebRequestFileHandler] {}", step), LogType::Verbose);
}

template <class T>
T Request(std::string_view operation, const Path& path, T (*fetch)(const Path&)) {
    Trace(fmt::format("{}: {}", operation, path.string()));
    Trace("Send Web Request");
    // The logged result comes from its own look at the file and does not decide what the fetch
    // returns.
    Trace(fmt::format("Send Web Request Completed: {}, Result: {}", path.string(),
                      IsFile(path) ? "Success" : "ProtocolError"));
    return fetch(path);
}

template <class T>
std::future<T> PostRequest(Dispatcher& mainThread, std::string_view operation, Path path, T (*fetch)(const Path&)) {
    // A packaged task can only be moved, so it is shared to let the posted function be copied. It
    // also catches what `fetch` throws, such as WholeFile's error, and hands it to the future.
    const auto step = std::make_shared<std::packaged_task<T()>>([=] { return Request(operation, path, fetch); });
    std::future<T> result = step->get_future();
    // The future is ready only after the dispatcher has run this, so waiting for it on the main
    // thread would block the work it waits for.
    mainThread.Post([step] { (*step)(); });
    return result;
}

}  // namespace

void PostLog(Dispatcher& mainThread, std::string message, LogType logType) {
    mainThread.Post([message = std::move(message), logType] { TallowgrinLogger::Log(message, logType); });
}

std::future<bool> WebRequestFileHandler::FileExistsAsync(Path filePath, Dispatcher& mainThreadContext) {
    return PostRequest(mainThreadContext, "FileExistsAsync", std::move(filePath), IsFile);
}

std::future<std::string> WebRequestFileHandler::ReadFileAsync(Path filePath, Dispatcher& mainThreadContext) {
    return PostRequest(mainThreadContext, "ReadFileAsync", std::move(filePath), WholeFile);
}

std::future<bool> FileSystemFileHandler::FileExistsAsync(Path filePath, Dispatcher& mainThreadContext) {
    PostLog(mainThreadContext, "[FileSystemFileHandler] FileExistsAsync: " + filePath.string(), LogType::Verbose);
    std::promise<bool> exists;
    // Set before the future is handed out, so the caller never has to wait for it.
    exists.set_value(IsFile(filePath));
    return exists.get_future();
}

std::future<std::string> FileSystemFileHandler::ReadFileAsync(Path filePath, Dispatcher& mainThreadContext) {
    PostLog(mainThreadContext, "[FileSystemFileHandler] ReadFileAsync: " + filePath.string(), LogType::Verbose);
    return StartTask([filePath = std::move(filePath)] { return WholeFile(filePath); });
}

}  // namespace Quorvane::Server::FileSystem
