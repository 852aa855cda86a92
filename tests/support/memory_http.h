#pragma once

#include <list>

#include "engine/platform/http_client.h"

namespace Quorvane::Testing {

// An HTTP client whose network is a function, in virtual time.
class MemoryHttp final : public HttpClient, public Tracked {
public:
    MemoryHttp();

    RequestId Send(HttpRequest request, Callback onDone) override;
    void Abort(RequestId id) override;
    bool IsBusy() const override { return !inFlight.empty(); }

    // Answers each request when its delay is over. Without one, nobody listens.
    std::function<HttpResponse(const HttpRequest&)> server;
    float delaySeconds = 0.05f;
    // While `server` answers: how long ago, in this device's real time, the request that it answers was sent. A device
    // that stood still meanwhile sends it late.
    double answeringSentAgo = 0;

private:
    struct Exchange {
        RequestId id;
        HttpRequest request;
        Callback onDone;
        double sent;
        double due;
        std::string failure;
    };

    void Deliver();

    std::list<Exchange> inFlight;
    RequestId lastId = 0;
};

}  // namespace Quorvane::Testing
