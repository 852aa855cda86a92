#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "base/dispatcher.h"

namespace Quorvane::Server {

// Serves the wallet page, the content's "TallowgrinWeb" folder, on the loopback address. Good for one run; use it from
// the main thread.
class LocalServer {
public:
    static constexpr std::string_view kLoopbackHost = "http://127.0.0.1";

    // Port 0 takes any free one. Throws `std::invalid_argument` without a dispatcher.
    explicit LocalServer(std::shared_ptr<Dispatcher> mainThreadContext, std::string_view host = kLoopbackHost,
                         std::uint32_t port = 2023);
    ~LocalServer() { Dispose(); }

    // Listens before it returns. When it cannot, that is logged and it counts as running all the same.
    void Start();
    // Does not wait for requests that are being handled.
    void Stop();
    void Dispose();

    bool IsRunning() const { return isRunning; }
    bool IsListening() const { return serverThread.joinable(); }
    std::string Url() const;  // ends with "/"

private:
    class Listener;

    const std::string host;
    std::uint32_t port;
    std::shared_ptr<Listener> listener;  // shared with the requests that outlast it
    std::thread serverThread;
    bool isRunning = false;
};

}  // namespace Quorvane::Server
