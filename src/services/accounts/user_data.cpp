/*
 * Keeps texts by key for players, each private or public, with a version number per player that
 * rises with each write. Update reads and checks the whole request first, then applies it in one
 * transaction together with the key limit and the new version. The "Verified" key has rules of its
 * own: clients cannot set it to "true", and once it is "true" their changes to it are skipped.
 */
#include "services/accounts/user_data.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace Quorvane::Vantrel {
namespace {

constexpr Sql kTables = R"(
    CREATE TABLE user_data (
        player TEXT NOT NULL REFERENCES players, key TEXT NOT NULL, public INTEGER NOT NULL, updated INTEGER NOT NULL,
        value TEXT NOT NULL, PRIMARY KEY (player, key));
    CREATE TABLE user_data_versions (player TEXT PRIMARY KEY REFERENCES players, version INTEGER NOT NULL))";

constexpr std::string_view kVerified = "Verified";
constexpr std::size_t kLongestKey = 100;
constexpr std::size_t kLongestValue = 300'000;
constexpr std::size_t kMostKeysInAWrite = 10;
constexpr std::int64_t kMostKeysOfAPlayer = 100;

// No value removes the key.
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Expects a key that is already trimmed. Lengths are counted in bytes, so a text outside ASCII
// reaches the limits with fewer characters.
void Check(const std::string& key, const std::optional<std::string>& value) {
    if (key.empty() || key.starts_with('!'))
        throw ApiError::Invalid("Data", "A key may not be empty or start with '!'.");
    if (key.size() > kLongestKey) throw ApiError{Faults::kKeyTooLong};
    if (value && value->size() > kLongestValue) throw ApiError{Faults::kValueTooLong};
    if (key == kVerified && value == "true") throw ApiError::Invalid("Data", "Only the server can verify an account.");
}

Changes ReadChanges(const ApiCall& call) {
    const ApiParams& params = call.params;
    if (!params.Has("Data") && !params.Has("KeysToRemove"))
        throw ApiError::Invalid("Data", "The Data field is required.");
    Changes changes = call.invalid.Take([&] { return params.TextsByKey("Data"); });
    for (std::string& key : call.invalid.Take([&] { return params.Texts("KeysToRemove"); }))
        changes.emplace_back(std::move(key), std::nullopt);
    // Writes and removals share the limit: 8 keys in "Data" and 3 in "KeysToRemove" make 11 and
    // are refused.
    if (changes.size() > kMostKeysInAWrite) throw ApiError{Faults::kTooManyKeys};
    for (auto& [key, value] : changes) {
        // Trimming comes before the check, and the trimmed key is what gets stored. Otherwise "
        // Verified" would pass as a different key from "Verified".
        key = std::string(Trim(key));
        call.invalid.Read([&] { Check(key, value); });
    }
    return changes;
}

bool ReadIsPublic(const ApiParams& params) {
    const std::string permission = params.Has("Permission") ? params.Text("Permission") : "Private";
    if (permission != "Private" && permission != "Public") {
        throw ApiError::Invalid("Permission", "Permission must be Private or Public.");
    }
    return permission == "Public";
}

Json Describe(const Row& entry) {
    return {{"Permission", entry.Int(1) ? "Public" : "Private"},
            {"LastUpdated", DateTime{entry.Int(2)}.ToRoundTripText()},
            {"Value", entry.Text(3)}};
}

}  // namespace

UserData::UserData(Database& database, Players& players) : database(database), players(players) {
    database.Migrate("user data", {kTables});
}

Json UserData::Get(const ApiCall& call) {
    const std::string player = call.invalid.Take([&] { return call.Subject(); });
    const std::vector<std::string> keys = call.invalid.Take([&] { return call.params.Texts("Keys"); });
    call.invalid.ThrowIfAny();
    players.RequireExisting(player);

    std::vector<Row> entries;
    std::optional<Row> version;
    // One transaction for both reads, so that no update can come between them and pair old entries
    // with a newer version.
    database.Transact([&] {
        entries = database.Query(
            "SELECT key, public, updated, value FROM user_data WHERE player = ?1 AND (public OR player = ?2)", player,
            call.player);
        version = database.First("SELECT version FROM user_data_versions WHERE player = ?", player);
    });
    Json data = Json::object();
    for (const Row& entry : entries) {
        if (IsAskedFor(keys, entry.Text(0))) data[entry.Text(0)] = Describe(entry);
    }
    // A player without a version row has version 0; the first write makes it 1.
    return {{"Data", std::move(data)}, {"DataVersion", version ? version->Int(0) : 0}};
}

Json UserData::Update(const ApiCall& call) {
    const Changes changes = call.invalid.Take([&] { return ReadChanges(call); });
    const bool isPublic = call.invalid.Take([&] { return ReadIsPublic(call.params); });
    call.invalid.ThrowIfAny();
    std::int64_t version = 0;
    database.Transact([&] {
        // Removals come after the writes in the list, so a key in both "Data" and "KeysToRemove"
        // ends up removed.
        for (const auto& [key, value] : changes) {
            // A registration's "false" may arrive after its verification. Without the key a login would pass.
            if (key == kVerified && (!value || IsVerified(call.player))) continue;
            if (value) Write(call.player, key, *value, isPublic, call.now);
            if (!value) database.Run("DELETE FROM user_data WHERE player = ? AND key = ?", call.player, key);
        }
        // Checked after the loop, so a player with 100 keys can remove one and add another in the
        // same request. Throwing here also undoes the writes and removals above.
        if (database.First("SELECT count(*) FROM user_data WHERE player = ?", call.player)->Int(0) >
            kMostKeysOfAPlayer) {
            throw ApiError{Faults::kTooManyKeys};
        }
        // Raised once per request, however many keys it holds, and even if its changes were
        // skipped.
        version = RaiseVersion(call.player);
    });
    return {{"DataVersion", version}};
}

void UserData::MarkVerified(const std::string& player, DateTime now) {
    database.Transact([&] {
        // Calls Write directly, because Check refuses this value. It replaces an earlier "false",
        // and the transaction keeps the value and the version in step.
        Write(player, kVerified, "true", false, now);
        RaiseVersion(player);
    });
}

bool UserData::IsVerified(const std::string& player) {
    return database.First("SELECT 1 FROM user_data WHERE player = ? AND key = ? AND value = 'true'", player, kVerified)
        .has_value();
}

void UserData::Write(const std::string& player, std::string_view key, std::string_view value, bool isPublic,
                     DateTime now) {
    // An existing key takes the new permission along with the value, so rewriting a public key
    // without "Permission" makes it private.
    database.Run(
        "INSERT INTO user_data VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET public = ?3, updated = ?4, value "
        "= ?5",
        player, key, int{isPublic}, now.ticks, value);
}

std::int64_t UserData::RaiseVersion(const std::string& player) {
    // `RETURNING` gives the number from the same statement that raised it: 1 for a new row,
    // otherwise the old one plus 1.
    const auto raised = database.First(
        "INSERT INTO user_data_versions VALUES (?, 1) ON CONFLICT DO UPDATE SET version = version + 1 RETURNING "
        "version",
        player);
    return raised->Int(0);
}

bool IsAskedFor(const std::vector<std::string>& wanted, std::string_view key) {
    return wanted.empty() || std::ranges::find(wanted, key) != wanted.end();
}

}  // namespace Quorvane::Vantrel
