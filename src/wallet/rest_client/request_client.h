#pragma once

#include <optional>

#include "engine/platform/bitmap.h"
#include "engine/platform/http_client.h"

namespace Quorvane::RestClient {

// Cancels once whoever it watches is destroyed: pass `Watch()`. A default one never does.
using CancellationToken = LifeWatch;

struct UploadHandler {
    std::string body;
};

enum class DownloadHandler { Buffer, Texture };

// A failed request fails its task with the error's text; a cancelled one is aborted and fails with `TaskCancelled`.
// A send goes on after its client is gone.
class IRequestClientSender {
public:
    virtual ~IRequestClientSender() = default;

    virtual Task<std::string> Send(CancellationToken cancellationToken = {}) = 0;
    virtual Task<Bitmap> SendAsTexture(CancellationToken cancellationToken = {}) = 0;
    virtual void Dispose() = 0;
};

// Builds one HTTP request at a time: `Create().SetUrl(url, "GET").BuildRequest().Send()`. Misuse throws.
class RequestClient final : public IRequestClientSender {
public:
    // For every later request of this device that does not opt out.
    static void SetDefaultHeader(std::string key, std::string value);
    static RequestClient Create() { return {}; }

    RequestClient& SetIgnoreDefaultHeaders(bool state);
    RequestClient& SetUrl(std::string url, std::string method);
    RequestClient& SetHeader(std::string key, std::string value);
    RequestClient& SetUploadHandler(UploadHandler handler);
    RequestClient& SetDownloadHandler(DownloadHandler handler);
    IRequestClientSender& BuildRequest();

    Task<std::string> Send(CancellationToken cancellationToken = {}) override;
    Task<Bitmap> SendAsTexture(CancellationToken cancellationToken = {}) override;
    void ClearRequest() { request = std::make_shared<Slot>(); }
    void Dispose() override;

private:
    using Slot = std::optional<HttpRequest>;

    HttpHeaders headers;
    std::string uri;
    std::string method;
    bool ignoreDefaultHeaders = false;
    std::optional<UploadHandler> uploadHandler;
    DownloadHandler downloadHandler = DownloadHandler::Buffer;
    std::shared_ptr<Slot> request = std::make_shared<Slot>();  // shared with its send, which clears it
};

}  // namespace Quorvane::RestClient
