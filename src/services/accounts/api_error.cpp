#include "services/accounts/api_error.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Vantrel {
namespace {

std::string_view StatusName(int status) {
    switch (status) {
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 413: return "RequestEntityTooLarge";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 503: return "ServiceUnavailable";
        default: return "BadRequest";
    }
}

}  // namespace

ApiError ApiError::Invalid(std::string_view member, std::string message) {
    return {Faults::kInvalidParams, {{std::string(member), std::move(message)}}};
}

ApiError ApiError::ForStatus(int status) {
    Fault fault = status >= 500 ? Faults::kUnavailable : Faults::kInvalidParams;
    fault.status = status;
    if (status == 404) fault.message = "There is no such call";
    if (status == 413) fault.message = "The request is too large";
    return {fault};
}

WebResponse ApiError::ToResponse() const {
    WebResponse response{.status = fault.status};
    nlohmann::json body{{"code", fault.status},
                        {"status", StatusName(fault.status)},
                        {"error", fault.name},
                        {"errorCode", fault.code},
                        {"errorMessage", fault.message}};
    for (const auto& [member, message] : details) body["errorDetails"][member].push_back(message);
    if (retryAfterSeconds > 0) {
        body["retryAfterSeconds"] = retryAfterSeconds;
        response.headers.emplace_back("Retry-After", std::to_string(retryAfterSeconds));
    }
    response.body = body.dump();
    return response;
}

std::string ApiError::Message() const {
    return details.empty() ? std::string(fault.message) : details.front().message;
}

void InvalidMembers::Read(const std::function<void()>& read) try { read(); } catch (const ApiError& refusal) {
    if (refusal.fault.code != Faults::kInvalidParams.code) throw;
    if (!error) error = ApiError{Faults::kInvalidParams};
    error->details.insert(error->details.end(), refusal.details.begin(), refusal.details.end());
}

void InvalidMembers::ThrowIfAny() const {
    if (error) throw *error;
}

}  // namespace Quorvane::Vantrel
