/*
 * Stores named whole numbers for players and answers the calls that read, write and rank them.
 * Update and both leaderboard calls read their parameters through `call.invalid` and stop at
 * `ThrowIfAny` before they touch the table. Both leaderboards end in Entries, whose sort order
 * PositionOf repeats as a comparison, so the two must change together.
 */
#include "services/accounts/statistics.h"

#include <nlohmann/json.hpp>

#include "services/accounts/user_data.h"

namespace Quorvane::Vantrel {
namespace {

// The index has the columns and directions of the ORDER BY in Entries, so a page of one name can
// be read without sorting.
constexpr Sql kTables = R"(
    CREATE TABLE statistics (
        player TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, value INTEGER NOT NULL, reached INTEGER NOT NULL,
        PRIMARY KEY (player, name));
    CREATE INDEX statistics_by_rank ON statistics (name, value DESC, reached, player))";

constexpr std::int64_t kMostOfAPlayer = 100;

std::string ReadName(const ApiParams& params) {
    return params.Line("StatisticName", 1, 50);
}

int ReadCount(const ApiParams& params) {
    return params.Has("MaxResultsCount") ? params.IntWithin("MaxResultsCount", 1, 100) : 10;
}

// A name found invalid is empty, and is left out.
std::map<std::string, int> ReadValues(const ApiCall& call) {
    std::map<std::string, int> values;
    for (const ApiParams& entry : call.invalid.Take([&] { return call.params.Objects("Statistics"); })) {
        const std::string name = call.invalid.Take([&] { return ReadName(entry); });
        const int value = call.invalid.Take([&] { return entry.Int("Value"); });
        // `emplace` refuses a name that the map already holds, so a repeated name fails the
        // request before anything is written.
        if (!name.empty() && !values.emplace(name, value).second) throw ApiError{Faults::kDuplicateStatistic};
    }
    call.invalid.ThrowIfAny();
    if (std::ssize(values) > kMostOfAPlayer) throw ApiError{Faults::kTooManyKeys};
    return values;
}

// `row` holds a player's ID, display name and value.
Json Entry(const Row& row, std::int64_t position) {
    Json entry{{"PlayFabId", row.Text(0)}, {"StatValue", row.Int(2)}, {"Position", position}};
    if (!row.Text(1).empty()) entry["DisplayName"] = row.Text(1);
    return entry;
}

Json Leaderboard(Json entries) {
    return {{"Leaderboard", std::move(entries)}, {"Version", 0}};
}

}  // namespace

Statistics::Statistics(Database& database, Players& players) : database(database), players(players) {
    database.Migrate("statistics", {kTables});
}

Json Statistics::Get(const ApiCall& call) {
    const std::vector<std::string> names = call.params.Texts("StatisticNames");
    Json found = Json::array();
    for (const Row& row : database.Query("SELECT name, value FROM statistics WHERE player = ?", call.player)) {
        if (!IsAskedFor(names, row.Text(0))) continue;
        found.push_back({{"StatisticName", row.Text(0)}, {"Value", row.Int(1)}, {"Version", 0}});
    }
    return {{"Statistics", found}};
}

Json Statistics::Update(const ApiCall& call) {
    const std::map<std::string, int> values = ReadValues(call);
    database.Transact([&] {
        for (const auto& [name, value] : values) {
            // The same value sent again leaves `reached` alone, so the player keeps their place
            // among equals. With 40 stored at time 5, a 40 at time 9 changes nothing, while a 41
            // stores 9.
            database.Run(
                "INSERT INTO statistics VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT DO UPDATE SET value = ?3, reached = ?4 WHERE value != ?3",
                call.player, name, value, call.now.ticks);
        }
        // Counted after the writes, so that known names do not count twice. With 95 stored, 8 sent
        // names of which 3 are known give 100 and pass. One more new name throws, which undoes the
        // whole update.
        if (database.First("SELECT count(*) FROM statistics WHERE player = ?", call.player)->Int(0) > kMostOfAPlayer) {
            throw ApiError{Faults::kTooManyKeys};
        }
    });
    return Json::object();
}

Json Statistics::GetLeaderboard(const ApiCall& call) {
    const int start =
        call.invalid.Take([&] { return call.params.IntWithin("StartPosition", 0, std::numeric_limits<int>::max()); });
    const std::string name = call.invalid.Take([&] { return ReadName(call.params); });
    const int count = call.invalid.Take([&] { return ReadCount(call.params); });
    call.invalid.ThrowIfAny();
    return Leaderboard(Entries(name, start, count));
}

Json Statistics::GetLeaderboardAroundPlayer(const ApiCall& call) {
    const std::string name = call.invalid.Take([&] { return ReadName(call.params); });
    const int count = call.invalid.Take([&] { return ReadCount(call.params); });
    const std::string player = call.invalid.Take([&] { return call.Subject(); });
    call.invalid.ThrowIfAny();
    players.RequireExisting(player);

    if (const auto position = PositionOf(player, name)) {
        // Half of the page goes before the player: position 7 with a count of 10 starts at 2.
        // Position 3 would give -2, so that page starts at 0.
        return Leaderboard(Entries(name, std::max<std::int64_t>(0, *position - count / 2), count));
    }
    // A player without this statistic gets a board of one entry. The literal 0 fills the value
    // column that Entry reads.
    const auto unranked = database.First("SELECT id, display_name, 0 FROM players WHERE id = ?", player);
    return Leaderboard(Json::array({Entry(*unranked, 0)}));
}

Json Statistics::Entries(const std::string& name, std::int64_t start, int count) {
    const std::vector<Row> rows = database.Query(
        "SELECT player, (SELECT display_name FROM players WHERE id = player), value FROM statistics WHERE name = ? "
        "ORDER BY value DESC, reached, player LIMIT ? OFFSET ?",
        name, count, start);
    Json entries = Json::array();
    for (const Row& row : rows) entries.push_back(Entry(row, start++));
    return entries;
}

std::optional<std::int64_t> Statistics::PositionOf(const std::string& player, const std::string& name) {
    // Counts the rows ahead: those with a higher value, or an equal one and a smaller pair of time
    // and player. Of 50, 40 reached at 2 and 40 reached at 3, the last gets position 2. The `>=`
    // follows from the rest, but gives the index a range. A player without the statistic yields no
    // row, hence no position.
    const auto ahead = database.First(
        "SELECT (SELECT count(*) FROM statistics other WHERE other.name = own.name AND other.value >= own.value AND "
        "(other.value > own.value OR (other.reached, other.player) < (own.reached, own.player))) "
        "FROM statistics own WHERE player = ? AND name = ?",
        player, name);
    return ahead ? std::optional(ahead->Int(0)) : std::nullopt;
}

}  // namespace Quorvane::Vantrel
