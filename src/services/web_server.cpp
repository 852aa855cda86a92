#include "services/web_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "base/text.h"
#include "base/thread.h"

namespace Quorvane::Vantrel {
namespace {

using Outcome = httplib::Server::HandlerResponse;

// An open connection holds a thread even while it idles, so there are many and idling is cut short.
constexpr int kThreads = 256;
constexpr int kIdleSeconds = 1;
constexpr int kRequestsPerConnection = 1000;

// The library's pool, whose threads each take a stack for the crash handler with their first connection.
class TracedThreadPool final : public httplib::ThreadPool {
public:
    using ThreadPool::ThreadPool;

    void enqueue(std::function<void()> work) override {
        ThreadPool::enqueue([work = std::move(work)] {
            KeepSignalStack();
            work();
        });
    }
};

bool IsLoopback(const std::string& address) {
    in_addr number{};
    if (inet_pton(AF_INET, address.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return address == "localhost" || address == "::1";
}

std::unique_ptr<httplib::Server> MakeServer(const WebServerSettings& settings) {
    if (settings.UsesTls()) {
        auto server = std::make_unique<httplib::SSLServer>(settings.certificateFile.c_str(), settings.keyFile.c_str());
        if (!server->is_valid()) throw std::runtime_error("Cannot use the files of --tls-cert and --tls-key.");
        return server;
    }
    if (!settings.insecure && !IsLoopback(settings.address)) {
        throw std::runtime_error(fmt::format(
            "Passwords would cross {} in the clear: give --tls-cert and --tls-key, or --insecure.", settings.address));
    }
    return std::make_unique<httplib::Server>();
}

WebRequest Translate(const httplib::Request& from) {
    WebRequest request = WebRequest::For(from.method, from.target);
    for (const auto& [name, value] : from.headers) request.headers.emplace(ToLower(name), value);
    request.address = from.remote_addr;
    return request;
}

void Send(const WebResponse& response, httplib::Response& to) {
    to.status = response.status;
    for (const auto& [name, value] : response.headers) to.set_header(name, value);
    to.set_header("X-Content-Type-Options", "nosniff");
    to.set_content(response.body, response.contentType);
}

// For a request whose body is left unread, after which the connection is of no use.
Outcome SendAndHangUp(const WebResponse& response, httplib::Response& to) {
    Send(response, to);
    to.set_header("Connection", "close");
    return Outcome::Handled;
}

// Keeps just enough of too large a body to tell, and reads on: a client only listens once it has sent it all.
// A compressed one, which could unpack for ever, is cut off.
bool ReadBody(const httplib::Request& from, const httplib::ContentReader& read, std::string& body) {
    const bool compressed = from.has_header("Content-Encoding");
    return read([&](const char* bytes, std::size_t count) {
        if (body.size() > Router::kLargestBody) return !compressed;
        body.append(bytes, count);
        return true;
    });
}

// The library would cut an answer up, or spend a second on compressing it, for anybody who asks.
void KeepAnswerWhole(const httplib::Request& from) {
    auto& request = const_cast<httplib::Request&>(from);
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

void Connect(httplib::Server& server, const Router& router) {
    server.set_pre_routing_handler([&](const httplib::Request& from, httplib::Response& to) {
        KeepAnswerWhole(from);
        if (from.method == "POST") {
            return from.is_multipart_form_data() ? SendAndHangUp(router.Refuse(400), to) : Outcome::Unhandled;
        }
        if (from.method != "GET") return SendAndHangUp(router.Refuse(404), to);
        Send(router.Handle(Translate(from)), to);
        return Outcome::Handled;
    });
    server.Post(".*", [&](const httplib::Request& from, httplib::Response& to, const httplib::ContentReader& read) {
        WebRequest request = Translate(from);
        if (ReadBody(from, read, request.body)) return Send(router.Handle(request), to);
        SendAndHangUp(router.Refuse(request.body.size() > Router::kLargestBody ? 413 : 400), to);
    });
    // What the library itself turns down comes without a body.
    server.set_error_handler(httplib::Server::Handler([&](const httplib::Request& from, httplib::Response& to) {
        KeepAnswerWhole(from);
        if (to.body.empty()) SendAndHangUp(router.Refuse(to.status), to);
    }));
}

}  // namespace

WebServer::WebServer(const Router& router, const WebServerSettings& settings) : server(MakeServer(settings)) {
    server->new_task_queue = [] { return new TracedThreadPool(kThreads); };
    server->set_tcp_nodelay(true).set_keep_alive_timeout(kIdleSeconds).set_keep_alive_max_count(kRequestsPerConnection);
    Connect(*server, router);
    Listen(settings);

    listener = StartThread([this] { server->listen_after_bind(); });
    // A stop that came any earlier would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    server->stop();
    listener.join();
}

// The library would share a port that is taken, and queue only five new connections.
void WebServer::Listen(const WebServerSettings& settings) {
    int listening = -1;
    server->set_socket_options([&](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });
    port = settings.port == 0 ? server->bind_to_any_port(settings.address) : settings.port;
    const bool bound = settings.port == 0 ? port > 0 : server->bind_to_port(settings.address, port);
    if (!bound || listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}, TCP port {}.", settings.address, settings.port));
    }
}

}  // namespace Quorvane::Vantrel
