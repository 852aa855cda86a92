#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "services/accounts/api_error.h"
#include "services/service_context.h"

namespace Quorvane::Vantrel {

using Json = nlohmann::json;

// A JSON object of a request. Null counts as absent; a member that is missing or of the wrong kind throws `ApiError`.
class ApiParams {
public:
    explicit ApiParams(const Json& object) : object(&object) {}

    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    std::string Text(std::string_view name) const;
    // Also counts its characters, and refuses control characters.
    std::string Line(std::string_view name, std::size_t shortest, std::size_t longest) const;
    std::string Email(std::string_view name) const;
    std::string Password(std::string_view name) const;
    int Int(std::string_view name) const;
    int IntWithin(std::string_view name, int least, int most) const;
    bool Flag(std::string_view name, bool fallback) const;
    ApiParams Object(std::string_view name) const;
    std::vector<ApiParams> Objects(std::string_view name) const;

    // These two are empty when the member is absent.
    std::vector<std::string> Texts(std::string_view name) const;
    std::vector<std::pair<std::string, std::optional<std::string>>> TextsByKey(std::string_view name) const;

private:
    const Json* Find(std::string_view name) const;

    const Json* object;
};

// One request to the account API.
struct ApiCall {
    // The player that the request names, or else the caller.
    std::string Subject() const { return params.Has("PlayFabId") ? params.Text("PlayFabId") : player; }

    ApiParams params;
    // What was found invalid so far. A call reads all its members before it acts, then throws them together.
    mutable InvalidMembers invalid;
    std::string player;  // the ticket's owner; empty in the calls that need none
    std::string address;
    DateTime now;
};

// Whether the client at `address` may act as the wallet account `name`.
using WalletGuard = std::function<bool(const std::string& name, const std::string& address)>;

inline constexpr std::size_t kShortestPassword = 6;
inline constexpr std::size_t kLongestPassword = 100;

bool IsEmailAddress(std::string_view text);
bool IsUsablePassword(std::string_view text);

// Counts an attempt at `subject`, and throws when it comes too soon.
void RequirePatience(Throttle& throttle, std::string_view subject, DateTime now);

}  // namespace Quorvane::Vantrel
