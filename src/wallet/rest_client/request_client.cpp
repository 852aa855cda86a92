/*
 * Builds an HTTP request from the client's settings and sends it in a task that ends with text or
 * a picture. BuildRequest puts the finished request into a slot that the client and the task
 * share. Exchange sends it, waits for an answer or a cancellation, and empties the slot, after
 * which the client can build again. FetchBytes and FetchPicture surround Exchange with logging and
 * decoding.
 */
#include "wallet/rest_client/request_client.h"

#include "base/text.h"
#include "engine/scene/app.h"
#include "wallet/logger/tallowgrin_logger.h"

namespace Quorvane::RestClient {
namespace {

using Logger::LogType;
using Logger::TallowgrinLogger;
using BuiltRequest = std::shared_ptr<std::optional<HttpRequest>>;

struct DefaultHeaders {
    HttpHeaders headers;
};

void Put(HttpHeaders& headers, std::string key, std::string value) {
    // Names are compared without regard to case, so putting "accept" removes an earlier "Accept"
    // and the last value wins.
    std::erase_if(headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, key); });
    headers.emplace_back(std::move(key), std::move(value));
}

std::string Label(const BuiltRequest& request) {
    // Reached by sending before BuildRequest, or once more after an earlier send has emptied the
    // slot.
    if (!*request) throw std::logic_error("Request not built");
    return fmt::format("[{}], {}", (*request)->method, (*request)->url);
}

[[noreturn]] void Fail(const std::string& label, const std::string& error) {
    // The label goes into the log only; the exception carries the bare error.
    TallowgrinLogger::Log(label + ": " + error, LogType::Error);
    throw std::runtime_error(error);
}

Task<std::string> Exchange(BuiltRequest request, std::string label, CancellationToken cancellation) {
    TallowgrinLogger::Log(label);
    // The callback has its own share of the answer, so it would still have a place to write after
    // this coroutine has ended.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    const auto id = Service<HttpClient>().Send(**request, [answer](HttpResponse done) { *answer = std::move(done); });
    co_await Until([&] { return *answer || !cancellation.IsAlive(); });

    // Emptied before the outcome is looked at, so the client can build again after a failure or a
    // cancellation too.
    request->reset();
    // Checked first, so an answer that arrives along with a cancellation is dropped. Past this
    // block the wait can only have ended with an answer, which makes the dereference below valid.
    if (!cancellation.IsAlive()) {
        Service<HttpClient>().Abort(id);
        throw TaskCancelled();
    }
    if ((*answer)->result != HttpResult::Success) Fail(label, (*answer)->error);
    co_return std::move((*answer)->body);
}

// Nothing of the client is used after the first wait in these two.
Task<std::string> FetchBytes(BuiltRequest request, CancellationToken cancellation) {
    // Made up front, because Exchange empties the slot and the later log lines still need the
    // method and address.
    const std::string label = Label(request);
    std::string bytes = co_await Exchange(request, label, cancellation);
    TallowgrinLogger::Log(label + ": " + bytes);
    co_return bytes;
}

Task<Bitmap> FetchPicture(BuiltRequest request, CancellationToken cancellation) {
    const std::string label = Label(request);
    std::optional<Bitmap> picture = Bitmap::Decode(co_await Exchange(request, label, cancellation));
    if (!picture) Fail(label, "The answer is not a picture");
    TallowgrinLogger::Log(label + ": [TEXTURE2D]");
    co_return std::move(*picture);
}

}  // namespace

void RequestClient::SetDefaultHeader(std::string key, std::string value) {
    Put(Service<DefaultHeaders>().headers, std::move(key), std::move(value));
}

RequestClient& RequestClient::SetIgnoreDefaultHeaders(bool state) {
    ignoreDefaultHeaders = state;
    return *this;
}

RequestClient& RequestClient::SetUrl(std::string url, std::string newMethod) {
    if (url.empty() || newMethod.empty()) throw std::invalid_argument("Invalid url or method");
    if (!Contains(url, "://")) throw std::invalid_argument("Not an absolute address: " + url);
    uri = std::move(url);
    method = std::move(newMethod);
    return *this;
}

RequestClient& RequestClient::SetHeader(std::string key, std::string value) {
    if (key.empty() || value.empty()) throw std::invalid_argument("Invalid header");
    Put(headers, std::move(key), std::move(value));
    return *this;
}

RequestClient& RequestClient::SetUploadHandler(UploadHandler handler) {
    uploadHandler = std::move(handler);
    return *this;
}

RequestClient& RequestClient::SetDownloadHandler(DownloadHandler handler) {
    downloadHandler = handler;
    return *this;
}

IRequestClientSender& RequestClient::BuildRequest() {
    if (*request) throw std::logic_error("Request already built");
    HttpRequest built{.method = method, .url = uri};
    // The comparison is exact, and for other methods an upload handler is ignored. An empty body
    // is accepted, a handler that was never set is not.
    if (method == "POST" || method == "PUT") {
        if (!uploadHandler) throw std::logic_error("Upload handler not set");
        built.body = uploadHandler->body;
    }
    // A copy taken now, so a default that is set later does not change this request.
    if (!ignoreDefaultHeaders) built.headers = Service<DefaultHeaders>().headers;
    // The client's own headers come second in order to replace defaults of the same name.
    for (const auto& [key, value] : headers) Put(built.headers, key, value);
    *request = std::move(built);
    return *this;
}

Task<std::string> RequestClient::Send(CancellationToken cancellationToken) {
    return FetchBytes(request, std::move(cancellationToken));
}

Task<Bitmap> RequestClient::SendAsTexture(CancellationToken cancellationToken) {
    // This is a plain function and no coroutine, so the mistake throws at the call and not from
    // the task.
    if (downloadHandler != DownloadHandler::Texture) throw std::logic_error("Texture download handler not set");
    return FetchPicture(request, std::move(cancellationToken));
}

void RequestClient::Dispose() {
    uploadHandler.reset();
    downloadHandler = DownloadHandler::Buffer;
    // Takes a new slot and leaves the old one alone, so a send under way keeps its request.
    // Headers, address and method stay set.
    ClearRequest();
}

}  // namespace Quorvane::RestClient
