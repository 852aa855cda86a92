/*
 * Builds responses for requests that were or were not answered, finds their headers, and turns the
 * callback of `Send` into a task.
 */
#include "engine/platform/http_client.h"

#include <fmt/core.h>

#include "base/text.h"

namespace Quorvane {

HttpResponse HttpResponse::Answer(int status, std::string body) {
    // A 399 still counts as success, while a 404 keeps its body and gets the error "HTTP 404".
    if (status < 400) return {.result = HttpResult::Success, .status = status, .body = std::move(body)};
    return {.result = HttpResult::ProtocolError,
            .status = status,
            .body = std::move(body),
            .error = fmt::format("HTTP {}", status)};
}

HttpResponse HttpResponse::NoAnswer(std::string error) {
    return {.result = HttpResult::ConnectionError, .error = std::move(error)};
}

std::string HttpResponse::Header(std::string_view name) const {
    // When a header is repeated, the first one wins.
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

Task<HttpResponse> HttpClient::Fetch(HttpRequest request) {
    const TaskSource<HttpResponse> source;
    Send(std::move(request), [source](HttpResponse response) { source.SetResult(std::move(response)); });
    return source.GetTask();
}

}  // namespace Quorvane
