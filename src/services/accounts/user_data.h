#pragma once

#include "services/accounts/players.h"

namespace Quorvane::Vantrel {

// Each player's texts by key, the cloud save among them.
class UserData {
public:
    UserData(Database& database, Players& players);

    Json Get(const ApiCall& call);
    Json Update(const ApiCall& call);

    // Sets "Verified" to "true": only the server can, and nobody can take it back.
    void MarkVerified(const std::string& player, DateTime now);

private:
    bool IsVerified(const std::string& player);
    void Write(const std::string& player, std::string_view key, std::string_view value, bool isPublic, DateTime now);
    std::int64_t RaiseVersion(const std::string& player);

    Database& database;
    Players& players;
};

// True when `wanted` is empty or holds `key`.
bool IsAskedFor(const std::vector<std::string>& wanted, std::string_view key);

}  // namespace Quorvane::Vantrel
