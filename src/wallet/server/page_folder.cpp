#include "wallet/server/page_folder.h"

#include <algorithm>

#include "base/log.h"
#include "base/task.h"
#include "base/text.h"
#include "base/url.h"

namespace Quorvane::Server {
namespace {

using Logger::LogType;

std::string_view ContentType(const std::filesystem::path& file) {
    constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html"}, {".css", "text/css"},   {".js", "application/javascript"},
        {".png", "image/png"},  {".jpg", "image/jpeg"}, {".gif", "image/gif"}};
    for (const auto& [extension, type] : kTypes) {
        if (EqualsIgnoringCase(file.extension().string(), extension)) return type;
    }
    return "application/octet-stream";
}

std::string RelativeName(std::string_view path) {
    if (path == "/") return "index.html";
    std::string name = PercentDecode(path);
    return name.erase(0, name.find_first_not_of('/'));
}

}  // namespace

PageFolder::PageFolder(std::filesystem::path baseDirectory, std::shared_ptr<Dispatcher> mainThreadContext)
    : baseDirectory(std::move(baseDirectory)), mainThreadContext(std::move(mainThreadContext)) {}

PageResponse PageFolder::Answer(std::string_view method, std::string_view path) const {
    Log(fmt::format("Got request...: Path: {}, Method: {}", path, method));
    if (!EqualsIgnoringCase(method, "get")) {
        Log(fmt::format("Method not allowed: {}", method), LogType::Warning);
        return {405};
    }
    PageResponse response = Get(path);
    Log(fmt::format("Response sent: {}, Status Code: {}", path, response.status));
    return response;
}

void PageFolder::Log(std::string_view message, LogType logType) const {
    FileSystem::PostLog(*mainThreadContext, fmt::format("[Local Server] {}", message), logType);
}

PageResponse PageFolder::Get(std::string_view path) const try {
    const std::filesystem::path file = baseDirectory / RelativeName(path);
    Log("File: " + file.string());
    const bool exists = Holds(file) && Await(fileHandler->FileExistsAsync(file, *mainThreadContext));
    Log(fmt::format("File Exists: {}", exists ? "True" : "False"));
    if (exists) return Serve(file);

    Log(fmt::format("File not found: {}, Url: {}", file.string(), path), LogType::Error);
    return {404, "404 - Not Found"};
} catch (const TaskCancelled&) {
    Log(fmt::format("Request canceled: {}", path));
    return {503};
} catch (const std::exception& error) {
    Log(error.what(), LogType::Error);
    return {500};
}

PageResponse PageFolder::Serve(const std::filesystem::path& file) const {
    Log(fmt::format("Request Content Type: {}", ContentType(file)));
    std::string bytes = Await(fileHandler->ReadFileAsync(file, *mainThreadContext));
    Log(fmt::format("Writing response...: Buffer Length: {}", bytes.size()));
    return {200, std::move(bytes), ContentType(file)};
}

// Compares where both really lie, so that neither ".." nor a link leads out.
bool PageFolder::Holds(const std::filesystem::path& file) const {
    if (file.native().find('\0') != std::string::npos) return false;
    std::error_code folderError, fileError;
    const auto realFolder = canonical(baseDirectory, folderError);
    const auto realFile = canonical(file, fileError);
    return !folderError && !fileError && realFile.native().starts_with(realFolder.native() + '/');
}

template <class T>
T PageFolder::Await(std::future<T> result) const {
    while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (cancelled) throw TaskCancelled();
    }
    return result.get();
}

}  // namespace Quorvane::Server
