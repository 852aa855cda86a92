#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "base/dispatcher.h"
#include "wallet/logger/tallowgrin_logger.h"

namespace Quorvane::Server::FileSystem {

// Logs from any thread, by way of the main one.
void PostLog(Dispatcher& mainThread, std::string message, Logger::LogType logType = Logger::LogType::Log);

// How the page server gets at its files. Called on worker threads, which is why it answers in futures, not tasks.
class IFileHandler {
public:
    virtual ~IFileHandler() = default;

    virtual std::string_view Name() const = 0;
    virtual std::future<bool> FileExistsAsync(std::filesystem::path filePath, Dispatcher& mainThreadContext) = 0;
    // Fails when the file cannot be read.
    virtual std::future<std::string> ReadFileAsync(std::filesystem::path filePath, Dispatcher& mainThreadContext) = 0;
};

// Asks on the main thread, the only one on which a phone hands out the app's packed data.
class WebRequestFileHandler final : public IFileHandler {
public:
    std::string_view Name() const override { return "WebRequestFileHandler"; }
    std::future<bool> FileExistsAsync(std::filesystem::path filePath, Dispatcher& mainThreadContext) override;
    std::future<std::string> ReadFileAsync(std::filesystem::path filePath, Dispatcher& mainThreadContext) override;
};

// Goes straight to the file system.
class FileSystemFileHandler final : public IFileHandler {
public:
    std::string_view Name() const override { return "FileSystemFileHandler"; }
    std::future<bool> FileExistsAsync(std::filesystem::path filePath, Dispatcher& mainThreadContext) override;
    std::future<std::string> ReadFileAsync(std::filesystem::path filePath, Dispatcher& mainThreadContext) override;
};

class FileHandlerFactory {
public:
    static std::unique_ptr<IFileHandler> CreateFileHandler() { return std::make_unique<WebRequestFileHandler>(); }
};

}  // namespace Quorvane::Server::FileSystem
