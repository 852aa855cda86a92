/*
 * Sends JSON calls to the backend and hands each answer to the caller's reply. RequestFor builds
 * the request, Post sends it and drops the answer if the channel has gone, and Interpret decides
 * which function to run. Send, SendInSession and SendWrite differ in what they add: nothing, a
 * check that the session is still the same, or a queue that lets one write per lane travel at a
 * time.
 */
#include "backend/backend_channel.h"

#include <nlohmann/json.hpp>

#include "engine/scene/app.h"

namespace Quorvane::Vantrel {
namespace {

using Json = nlohmann::json;

constexpr float kTimeoutSeconds = 20;
constexpr int kServiceUnavailable = 1123;

BackendError Unusable(const HttpResponse& response, std::string detail) {
    const char* message = response.status == 0 ? "Cannot reach the server" : "The server's answer could not be read";
    return {response.status, kServiceUnavailable, "ServiceUnavailable", message, {}, std::move(detail)};
}

BackendError ReadError(const HttpResponse& response, const Json& envelope) {
    // An error that is not a string throws here, and Interpret then reports the answer as
    // unreadable.
    BackendError error{response.status, envelope.value("errorCode", 0), envelope.at("error")};
    error.errorMessage = envelope.value("errorMessage", error.error);
    const auto details = envelope.find("errorDetails");
    if (details == envelope.end()) return error;
    for (const auto& member : details->items()) {
        // A member with two messages becomes two entries with the same key.
        for (const Json& message : member.value()) error.errorDetails.emplace_back(member.key(), message);
    }
    return error;
}

// Reading is kept apart from telling, so that a caller's own exception is never taken for a malformed answer.
std::function<void()> Interpret(const HttpResponse& response, const BackendChannel::Reply& reply) {
    const auto failing = [&](BackendError error) { return std::bind_front(reply.onError, std::move(error)); };
    if (response.result == HttpResult::ConnectionError) return failing(Unusable(response, response.error));
    try {
        const Json envelope = Json::parse(response.body);
        // An error in the envelope is reported whatever the HTTP status says.
        if (envelope.contains("error")) return failing(ReadError(response, envelope));
        if (response.result == HttpResult::Success && envelope.at("data").is_object())
            return reply.read(envelope["data"]);
    } catch (const Json::exception&) {
        // Its text may quote the answer, and so a ticket.
    } catch (const BackendError& refusal) {
        return failing(refusal);
    }
    return failing(Unusable(response, fmt::format("HTTP {}", response.status)));
}

}  // namespace

void BackendChannel::Send(std::string_view call, const Json& body, Reply reply) {
    Post(RequestFor(call, body),
         [reply = std::move(reply)](const HttpResponse& response) { Interpret(response, reply)(); });
}

void BackendChannel::SendInSession(std::string_view call, const Json& body, Reply reply) {
    Post(RequestFor(call, body), [this, asked = session, reply = std::move(reply)](const HttpResponse& response) {
        // An answer to a request from before EndSession is dropped without a callback.
        if (session == asked) Interpret(response, reply)();
    });
}

void BackendChannel::SendWrite(std::string_view call, std::string_view target, const Json& body, Reply reply) {
    // A lane's entry exists while a write is on its way. Writes arriving meanwhile overwrite the
    // waiting request and add their replies: with A under way, then B and C, just C follows, and
    // its answer goes to the replies of both. So a body has to hold the whole new value, not a
    // change to it.
    const auto [lane, wasIdle] = busyLanes.try_emplace(fmt::format("{} {} {}", session, call, target));
    lane->second.request = RequestFor(call, body);
    lane->second.replies.push_back(std::move(reply));
    if (wasIdle) SendWaitingWrite(lane->first);
}

void BackendChannel::EndSession() {
    ticket.clear();
    ++session;
}

HttpRequest BackendChannel::RequestFor(std::string_view call, const Json& body) const {
    std::string_view base = Service<BackendSettings>().url;
    if (base.ends_with('/')) base.remove_suffix(1);
    HttpRequest request{.method = "POST",
                        .url = fmt::format("{}/Client/{}", base, call),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = body.dump(-1, ' ', false, Json::error_handler_t::replace),
                        .timeoutSeconds = kTimeoutSeconds};
    if (!ticket.empty()) request.headers.emplace_back("X-Authorization", ticket);
    return request;
}

void BackendChannel::Post(HttpRequest request, HttpClient::Callback onDone) {
    Service<HttpClient>().Send(std::move(request), [life = Watch(), onDone = std::move(onDone)](HttpResponse response) {
        if (life.IsAlive()) onDone(std::move(response));
    });
}

void BackendChannel::SendWaitingWrite(const std::string& lane) {
    // This leaves an empty entry behind, which marks the lane as busy. If it is still empty when
    // the answer comes, the lane is removed.
    WaitingWrite write = std::exchange(busyLanes.at(lane), {});
    if (write.replies.empty()) {
        busyLanes.erase(lane);
        return;
    }
    Post(std::move(write.request), [this, lane, replies = std::move(write.replies)](const HttpResponse& response) {
        // The next write goes out before the replies run, so a reply that writes again finds the
        // lane either busy or gone.
        SendWaitingWrite(lane);
        for (const Reply& reply : replies) Interpret(response, reply)();
    });
}

}  // namespace Quorvane::Vantrel
