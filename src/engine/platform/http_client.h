#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/task.h"

namespace Quorvane {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;  // http or https
    HttpHeaders headers;
    std::string body;
    float timeoutSeconds = 0;  // for the whole exchange; 0 is no limit
};

enum class HttpResult {
    Success,
    ConnectionError,      // no answer: refused, timed out, cut off, aborted, or a bad certificate
    ProtocolError,        // an answer with a status of 400 or more
    DataProcessingError,  // an answer that could not be taken in
};

struct HttpResponse {
    static HttpResponse Answer(int status, std::string body);
    static HttpResponse NoAnswer(std::string error);

    // Empty when there is none. The name's case does not matter.
    std::string Header(std::string_view name) const;

    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error;  // in plain words; empty on success
};

// Makes requests without ever blocking a frame. Answers arrive on the main thread, never inside `Send`.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    virtual RequestId Send(HttpRequest request, Callback onDone) = 0;
    // Its callback gets a connection error. Does nothing once the request has ended.
    virtual void Abort(RequestId id) = 0;
    virtual bool IsBusy() const = 0;

    // `Send` as a task, which never fails: the response tells.
    Task<HttpResponse> Fetch(HttpRequest request);
};

}  // namespace Quorvane
