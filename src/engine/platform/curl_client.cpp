/*
 * Runs HTTP requests side by side on one curl multi handle. Send creates a Transfer that joins the
 * handle, and Poll moves the transfers on, notes which ended and then runs their callbacks. Send
 * and Abort call no callback themselves, so answers arrive in whichever thread polls. An outcome
 * marks a transfer as ended, whether curl or Abort set it.
 */
#include "engine/platform/curl_client.h"

#include <curl/curl.h>

#include "engine/scene/app.h"

namespace Quorvane {

// 32 MiB, or 33,554,432 bytes.
constexpr std::size_t kLargestBody = 32 << 20;
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kMostRedirects = 5;

// Curl holds this object's address as private data and as the target for the body, so it must not
// move. The map keeps it behind a unique_ptr for that reason.
struct CurlClient::Transfer {
    Transfer(CURLM* multi, const HttpRequest& request, Callback onDone) : multi(multi), onDone(std::move(onDone)) {
        SetTarget(request);
        SetPayload(request);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_multi_add_handle(multi, easy);
    }

    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // curl uses it without copying. Removing a handle that Abort already removed does no harm.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void SetTarget(const HttpRequest& request) const {
        // Curl copies the text, so the request may be gone once Send returns.
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps curl from using signals for timeouts, which does not suit programs with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.method == "GET"});
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        // 2.5 seconds become 2500. Curl takes 0 as no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    }

    void SetPayload(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        // Spares a round trip before large bodies.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.method == "GET") return;
        // Names the method, while the body options below make curl send it in the manner of a
        // POST.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size must come before the copy. Curl would otherwise measure the body as C text and
        // stop at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    // Returning less than `count` makes curl end the transfer with CURLE_WRITE_ERROR, which
    // TakeResponse reports as too large an answer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->body;
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    // Call it once, after an outcome is set, because it moves the body out.
    HttpResponse TakeResponse() {
        if (outcome == CURLE_WRITE_ERROR)
            return {.result = HttpResult::DataProcessingError, .error = "The answer is too large"};
        if (outcome != CURLE_OK) return HttpResponse::NoAnswer(curl_easy_strerror(*outcome));

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 is still an answer, since curl counts the transfer itself as a
        // success.
        HttpResponse response = HttpResponse::Answer(static_cast<int>(status), std::move(body));
        // -1 picks the headers of the last response, so those of redirects on the way are left
        // out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        return response;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    Callback onDone;
    std::string body;
    // Empty while the transfer runs.
    std::optional<CURLcode> outcome;
};

CurlClient::CurlClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    if (Context::Find()) App::Current().During(Phase::Receive).Connect(this, [this] { Poll(); });
}

CurlClient::~CurlClient() {
    // Transfers need the multi handle in their destructors, so they go first. Callbacks still
    // waiting are dropped without a call.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

HttpClient::RequestId CurlClient::Send(HttpRequest request, Callback onDone) {
    // The first id is 1, so 0 is never given out unless the counter wraps.
    transfers[++lastId] = std::make_unique<Transfer>(multi, request, std::move(onDone));
    return lastId;
}

// An id that is unknown or already answered is ignored. Otherwise the callback still comes, from
// Poll, with an aborted outcome.
void CurlClient::Abort(RequestId id) {
    const auto found = transfers.find(id);
    if (found == transfers.end()) return;
    curl_multi_remove_handle(multi, found->second->easy);
    found->second->outcome = CURLE_ABORTED_BY_CALLBACK;
}

void CurlClient::Poll(int waitMilliseconds) {
    if (transfers.empty()) return;
    int count = 0;
    // Waiting ends early when traffic arrives, and without a wait the call just does what can be
    // done now.
    if (waitMilliseconds > 0) curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        // Leads from curl's handle back to the Transfer that set itself as private data.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->outcome = message->data.result;
    }

    // A callback may send or abort, which leaves the map's iterators valid.
    for (auto entry = transfers.begin(); entry != transfers.end();) {
        if (!entry->second->outcome) {
            ++entry;
            continue;
        }
        // Taken out of the map before the callback, so aborting its own id there finds nothing,
        // while the transfer lives until the callback returns. A request sent from the callback
        // gets a higher id and may be reached by this loop, but has no outcome yet and is passed
        // over.
        const std::unique_ptr<Transfer> ended = std::move(entry->second);
        entry = transfers.erase(entry);
        if (ended->onDone) ended->onDone(ended->TakeResponse());
    }
}

}  // namespace Quorvane
