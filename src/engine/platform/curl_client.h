#pragma once

#include <map>
#include <memory>

#include "engine/platform/http_client.h"

namespace Quorvane {

// The real HTTP client. It checks certificates, and follows redirects only for requests that carry no body.
class CurlClient final : public HttpClient, public Tracked {
public:
    // Inside an `App` it polls itself every frame; elsewhere call `Poll`.
    CurlClient();
    ~CurlClient() override;

    RequestId Send(HttpRequest request, Callback onDone) override;
    void Abort(RequestId id) override;
    bool IsBusy() const override { return !transfers.empty(); }

    // Moves the transfers on and runs the callbacks of those that ended, waiting at most so long for traffic.
    void Poll(int waitMilliseconds = 0);

private:
    struct Transfer;

    void* multi;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    RequestId lastId = 0;
};

}  // namespace Quorvane
