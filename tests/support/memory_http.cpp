/*
 * Queues requests and answers those that have come due in the app's Receive phase, so a callback
 * never runs from within Send or Abort.
 */
#include "support/memory_http.h"

#include "engine/scene/app.h"

namespace Quorvane::Testing {

MemoryHttp::MemoryHttp() {
    App::Current().During(Phase::Receive).Connect(this, &MemoryHttp::Deliver);
}

HttpClient::RequestId MemoryHttp::Send(HttpRequest request, Callback onDone) {
    // With a delay of 0.05, a timeout of 0.02 fails the request after 0.02 seconds. A timeout of 0
    // means no limit.
    const bool timesOut = request.timeoutSeconds > 0 && request.timeoutSeconds < delaySeconds;
    const double due = Time().realTime + (timesOut ? request.timeoutSeconds : delaySeconds);
    inFlight.push_back(
        {++lastId, std::move(request), std::move(onDone), Time().realTime, due, timesOut ? "Timeout was reached" : ""});
    return lastId;
}

void MemoryHttp::Abort(RequestId id) {
    const auto exchange = std::ranges::find(inFlight, id, &Exchange::id);
    if (exchange == inFlight.end()) return;
    exchange->failure = "The request was aborted";
    // A due time of 0 has already passed, so the next Deliver hands the failure to the callback.
    exchange->due = 0;
}

void MemoryHttp::Deliver() {
    // Due requests move to a list of their own first, because a callback may send again and so add
    // to `inFlight`.
    std::list<Exchange> due;
    for (auto exchange = inFlight.begin(); exchange != inFlight.end();) {
        const auto current = exchange++;
        if (current->due <= Time().realTime) due.splice(due.end(), inFlight, current);
    }
    for (Exchange& exchange : due) {
        if (!server && exchange.failure.empty()) exchange.failure = "Couldn't connect to server";
        answeringSentAgo = Time().realTime - exchange.sent;
        HttpResponse response =
            exchange.failure.empty() ? server(exchange.request) : HttpResponse::NoAnswer(exchange.failure);
        if (exchange.onDone) exchange.onDone(std::move(response));
    }
}

}  // namespace Quorvane::Testing
