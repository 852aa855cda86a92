#pragma once

#include <atomic>
#include <optional>

#include "wallet/server/file_handler.h"

namespace Quorvane::Server {

struct PageResponse {
    int status = 200;
    std::string body;
    std::string_view contentType;  // may be empty
};

// Answers requests with the files of one folder and nothing else. Safe on any thread.
class PageFolder {
public:
    PageFolder(std::filesystem::path baseDirectory, std::shared_ptr<Dispatcher> mainThreadContext);

    // `path` as received, with its percent escapes. Waits for the main thread, so never call it there.
    PageResponse Answer(std::string_view method, std::string_view path) const;
    // Ends the waits of all requests, now and from now on.
    void CancelRequests() { cancelled = true; }

    std::string_view FileHandlerName() const { return fileHandler->Name(); }
    void Log(std::string_view message, Logger::LogType logType = Logger::LogType::Log) const;

private:
    PageResponse Get(std::string_view path) const;
    PageResponse Serve(const std::filesystem::path& file) const;
    bool Holds(const std::filesystem::path& file) const;
    template <class T>
    T Await(std::future<T> result) const;

    const std::filesystem::path baseDirectory;
    const std::shared_ptr<Dispatcher> mainThreadContext;
    const std::unique_ptr<FileSystem::IFileHandler> fileHandler = FileSystem::FileHandlerFactory::CreateFileHandler();
    std::atomic<bool> cancelled = false;
};

}  // namespace Quorvane::Server
