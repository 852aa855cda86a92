#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/backend_records.h"
#include "engine/platform/http_client.h"

namespace Quorvane::Vantrel {

// Carries calls to the account service: the address, the ticket, the envelope, and the order of writes.
class BackendChannel : public Tracked {
public:
    struct Reply {
        // Reads the answer's data, throwing when it is malformed, and gives what tells the caller.
        std::function<std::function<void()>(const nlohmann::json& data)> read;
        std::function<void(const BackendError&)> onError;
    };

    // For a call that has nothing to do with a login.
    void Send(std::string_view call, const nlohmann::json& body, Reply reply);
    // Its answer is dropped when the session has ended meanwhile: it would be about another account.
    void SendInSession(std::string_view call, const nlohmann::json& body, Reply reply);
    // Requests may overtake each other, so a write waits for the one before it to the same `target`.
    // Of several that wait, only the newest is sent, and all get its answer.
    void SendWrite(std::string_view call, std::string_view target, const nlohmann::json& body, Reply reply);

    void OpenSession(std::string sessionTicket) { ticket = std::move(sessionTicket); }
    void EndSession();

private:
    struct WaitingWrite {
        HttpRequest request;
        std::vector<Reply> replies;
    };

    HttpRequest RequestFor(std::string_view call, const nlohmann::json& body) const;
    void Post(HttpRequest request, HttpClient::Callback onDone);
    void SendWaitingWrite(const std::string& lane);

    std::string ticket;
    int session = 0;
    std::map<std::string, WaitingWrite> busyLanes;
};

}  // namespace Quorvane::Vantrel
