#pragma once

#include <memory>
#include <string>
#include <thread>

#include "services/router.h"

namespace httplib {
class Server;
}

namespace Quorvane::Vantrel {

struct WebServerSettings {
    bool UsesTls() const { return !certificateFile.empty() || !keyFile.empty(); }

    std::string address = "127.0.0.1";
    int port = 0;                 // 0 takes any free one
    std::string certificateFile;  // PEM; with `keyFile` it turns on HTTPS
    std::string keyFile;
    bool insecure = false;  // allows plain HTTP beyond loopback
};

// Serves a router over HTTP or HTTPS, on threads of its own, for as long as it lives.
class WebServer {
public:
    // Listens before it returns. Throws `std::runtime_error`, in words for the operator, when it cannot or should not.
    WebServer(const Router& router, const WebServerSettings& settings);
    ~WebServer();

    int Port() const { return port; }

private:
    void Listen(const WebServerSettings& settings);

    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;
};

}  // namespace Quorvane::Vantrel
