#include "wallet/server/local_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/thread.h"
#include "engine/content/content.h"
#include "wallet/server/page_folder.h"

namespace Quorvane::Server {
namespace {

using Logger::LogType;

void Log(std::string_view message, LogType logType = LogType::Log) {
    Logger::TallowgrinLogger::Log(fmt::format("[Local Server] {}", message), logType);
}

// Gives each connection a thread that nobody waits for, and which keeps the listener alive. The library's own pool
// would hold up `Stop`, and so a frame, for as long as a browser keeps an idle connection open.
class LooseThreads final : public httplib::TaskQueue {
public:
    LooseThreads(std::shared_ptr<void> listener, const PageFolder& folder)
        : listener(std::move(listener)), folder(folder) {
        folder.Log("Waiting for request...");
    }

    void enqueue(std::function<void()> work) override {
        ::Quorvane::StartThread([work = std::move(work), listener = listener] { work(); }).detach();
        folder.Log("Waiting for request...");
    }

    void shutdown() override {}

private:
    std::shared_ptr<void> listener;
    const PageFolder& folder;
};

// The library refuses any other method, and one in lower case, before a handler sees it.
bool LibraryKnows(std::string_view method) {
    constexpr std::string_view kKnown[] = {"GET",     "HEAD",    "POST",  "PUT",   "DELETE",
                                           "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};
    return std::ranges::find(kKnown, method) != std::end(kKnown);
}

// A request line that the library read whole, and refused only for its method.
bool RefusedForItsMethod(const httplib::Request& request) {
    const auto isTokenChar = [](unsigned char c) { return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c); };
    return !request.method.empty() && std::ranges::all_of(request.method, isTokenChar) &&
           !LibraryKnows(request.method) && request.version.starts_with("HTTP/");
}

// The library's default would let two programs share the port.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

class LocalServer::Listener : public std::enable_shared_from_this<Listener> {
public:
    explicit Listener(std::shared_ptr<Dispatcher> mainThread)
        : folder(std::filesystem::path(Service<Content>().Folder()) / "TallowgrinWeb", std::move(mainThread)) {
        http.new_task_queue = [this] { return new LooseThreads(shared_from_this(), folder); };
        http.set_socket_options(ReuseAddressOnly).set_keep_alive_max_count(1);
        http.set_pre_routing_handler(std::bind_front(&Listener::Handle, this));
        // Its refusal of a method comes here as a 400, with the request line read, so the folder answers it after all.
        http.set_error_handler(
            httplib::Server::HandlerWithResponse([this](const httplib::Request& request, httplib::Response& response) {
                if (response.status != 400 || !RefusedForItsMethod(request)) {
                    return httplib::Server::HandlerResponse::Unhandled;
                }
                return Handle(request, response);
            }));
        // The library would give every body a type.
        http.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
            if (response.status >= 400) response.headers.erase("Content-Type");
        });
    }

    // The port that it got, or nothing.
    std::optional<std::uint32_t> Bind(const std::string& address, std::uint32_t port) {
        if (port > 0xFFFF) return std::nullopt;
        if (port != 0) return http.bind_to_port(address, static_cast<int>(port)) ? std::optional(port) : std::nullopt;
        const int chosen = http.bind_to_any_port(address);
        return chosen > 0 ? std::optional<std::uint32_t>(chosen) : std::nullopt;
    }

    // The library ignores a stop that comes before its loop has begun, so this waits for that.
    std::thread StartThread() {
        std::thread thread = ::Quorvane::StartThread([this] { Serve(); });
        while (!http.is_running() && !ended) std::this_thread::yield();
        return thread;
    }

    httplib::Server http;
    PageFolder folder;

private:
    void Serve() {
        folder.Log(fmt::format("Thread Running!: Thread ID: {}", gettid()));
        if (!http.listen_after_bind()) folder.Log(std::generic_category().message(errno), LogType::Error);
        folder.Log(fmt::format("Running Thread stopped!: Thread ID: {}", gettid()));
        ended = true;
    }

    httplib::Server::HandlerResponse Handle(const httplib::Request& request, httplib::Response& response) const {
        PageResponse answer = folder.Answer(request.method, request.target.substr(0, request.target.find('?')));
        response.status = answer.status;
        response.body = std::move(answer.body);
        if (!answer.contentType.empty()) response.set_header("Content-Type", std::string(answer.contentType));
        return httplib::Server::HandlerResponse::Handled;
    }

    std::atomic<bool> ended = false;
};

LocalServer::LocalServer(std::shared_ptr<Dispatcher> mainThreadContext, std::string_view host, std::uint32_t port)
    : host(host), port(port) {
    if (!mainThreadContext) throw std::invalid_argument("mainThreadContext");
    listener = std::make_shared<Listener>(std::move(mainThreadContext));
    Log(fmt::format("Preparing: Url: {}, File handler: {}", Url(), listener->folder.FileHandlerName()));
}

void LocalServer::Start() {
    if (isRunning) return Log("Server is already running.", LogType::Warning);
    isRunning = true;
    if (const auto bound = listener->Bind(host.substr(host.find_last_of('/') + 1), port)) {
        port = *bound;
        serverThread = listener->StartThread();
    } else {
        Log("Cannot listen at " + Url(), LogType::Error);
    }
    Log("Started!");
}

void LocalServer::Stop() {
    if (!isRunning) return Log("Server is not running.", LogType::Warning);
    isRunning = false;
    listener->folder.CancelRequests();
    listener->http.stop();
    if (serverThread.joinable()) serverThread.join();
    Log("Stopped!");
}

void LocalServer::Dispose() {
    if (isRunning) Stop();
}

std::string LocalServer::Url() const {
    return fmt::format("{}:{}/", host, port);
}

}  // namespace Quorvane::Server
