#pragma once

#include "services/accounts/players.h"

namespace Quorvane::Vantrel {

// Players' numbers by name, and the leaderboard of each name. The last value wins; of two equal ones the older leads.
class Statistics {
public:
    Statistics(Database& database, Players& players);

    Json Get(const ApiCall& call);
    Json Update(const ApiCall& call);
    Json GetLeaderboard(const ApiCall& call);
    Json GetLeaderboardAroundPlayer(const ApiCall& call);

private:
    Json Entries(const std::string& name, std::int64_t start, int count);
    std::optional<std::int64_t> PositionOf(const std::string& player, const std::string& name);

    Database& database;
    Players& players;
};

}  // namespace Quorvane::Vantrel
