#include "services/accounts/players.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace Quorvane::Vantrel {
namespace {

// Times are ticks. What a player lacks is null.
constexpr Sql kTables = R"(
    CREATE TABLE players (
        id TEXT PRIMARY KEY, created INTEGER NOT NULL, last_login INTEGER,
        email TEXT UNIQUE COLLATE NOCASE, username TEXT UNIQUE COLLATE NOCASE, password_hash TEXT,
        custom_id TEXT UNIQUE, display_name TEXT UNIQUE COLLATE NOCASE);
    CREATE TABLE tickets (digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players, expires INTEGER NOT NULL);
    CREATE INDEX tickets_by_expiry ON tickets (expires))";

constexpr std::size_t kIdBytes = 8;

struct Registration {
    std::string email;
    std::string username;
    std::string displayName;
    std::string password;
};

std::string ReadUsername(const ApiParams& params) {
    std::string name = params.Line("Username", 3, 20);
    if (!std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); })) {
        throw ApiError::Invalid("Username", "Username contains invalid characters.");
    }
    return name;
}

std::string ReadDisplayName(const ApiParams& params) {
    return params.Line("DisplayName", 3, 25);
}

Registration ReadRegistration(const ApiCall& call) {
    const ApiParams& params = call.params;
    InvalidMembers& invalid = call.invalid;
    const bool needsBoth = invalid.Take([&] { return params.Flag("RequireBothUsernameAndEmail", true); });
    Registration form;
    invalid.Read([&] {
        if (needsBoth || params.Has("Email") || !params.Has("Username")) form.email = params.Email("Email");
    });
    invalid.Read([&] {
        if (needsBoth || params.Has("Username")) form.username = ReadUsername(params);
    });
    invalid.Read([&] {
        if (params.Has("DisplayName")) form.displayName = ReadDisplayName(params);
    });
    invalid.Read([&] { form.password = params.Password("Password"); });
    invalid.ThrowIfAny();
    return form;
}

void RequireUnclaimed(Database& database, const Registration& form) {
    if (database.First("SELECT 1 FROM players WHERE email = ?", form.email)) {
        throw ApiError{Faults::kEmailTaken, {{"Email", "Email address already exists. "}}};
    }
    if (database.First("SELECT 1 FROM players WHERE username = ?", form.username)) {
        throw ApiError{Faults::kUsernameTaken};
    }
}

std::string GuessesAt(const std::string& player) {
    return "password " + player;
}

std::string TimeText(std::int64_t ticks) {
    return DateTime{ticks}.ToRoundTripText();
}

}  // namespace

Players::Players(ServiceContext& context, const WalletGuard& walletGuard)
    : context(context), database(context.database), walletGuard(walletGuard) {
    database.Migrate("players", {kTables});
}

Json Players::Register(const ApiCall& call) {
    const Registration form = ReadRegistration(call);
    const std::string hash = context.hasher.Hash(form.password);
    Json session;
    database.Transact([&] {
        RequireUnclaimed(database, form);
        const std::string player = Create(call.now);
        database.Run(
            "UPDATE players SET email = nullif(?, ''), username = nullif(?, ''), password_hash = ? WHERE id = ?",
            form.email, form.username, hash, player);
        if (!form.displayName.empty()) ClaimDisplayName(player, form.displayName);
        session = OpenSession(player, call.now, true);
    });
    if (!form.username.empty()) session["Username"] = form.username;
    return session;
}

Json Players::LoginWithEmailAddress(const ApiCall& call) {
    const std::string email = call.invalid.Take([&] { return call.params.Email("Email"); });
    const std::string password = call.invalid.Take([&] { return call.params.Password("Password"); });
    call.invalid.ThrowIfAny();
    const auto account = database.First("SELECT id, password_hash FROM players WHERE email = ?", email);
    if (!account) throw ApiError{Faults::kAccountNotFound};

    const std::string player = account->Text(0);
    RequirePatience(context.throttle, GuessesAt(player), call.now);
    if (!context.hasher.Matches(account->Text(1), password)) throw ApiError{Faults::kWrongPassword};
    context.throttle.Forget(GuessesAt(player));
    return OpenSession(player, call.now, false);
}

Json Players::LoginWithCustomId(const ApiCall& call) {
    const std::string customId = call.invalid.Take([&] { return call.params.Line("CustomId", 1, 100); });
    const bool mayCreate = call.invalid.Take([&] { return call.params.Flag("CreateAccount", false); });
    call.invalid.ThrowIfAny();
    if (!walletGuard(customId, call.address)) throw ApiError{Faults::kWalletNotProven};
    Json session;
    database.Transact([&] {
        const auto account = database.First("SELECT id FROM players WHERE custom_id = ?", customId);
        if (!account && !mayCreate) throw ApiError{Faults::kAccountNotFound};
        const std::string player = account ? account->Text(0) : Create(call.now);
        if (!account) database.Run("UPDATE players SET custom_id = ? WHERE id = ?", customId, player);
        session = OpenSession(player, call.now, !account);
    });
    return session;
}

Json Players::UpdateDisplayName(const ApiCall& call) {
    const std::string name = ReadDisplayName(call.params);
    ClaimDisplayName(call.player, name);
    return {{"DisplayName", name}};
}

Json Players::GetAccountInfo(const ApiCall& call) {
    const std::string player = call.Subject();
    const auto row = database.First(
        "SELECT created, last_login, display_name, username, email, custom_id FROM players WHERE id = ?", player);
    if (!row) throw ApiError{Faults::kAccountNotFound};

    const std::string created = TimeText(row->Int(0));
    Json info{{"PlayFabId", player}, {"Created", created}};
    info["TitleInfo"] = {{"Created", created}, {"LastLogin", TimeText(row->Int(1))}, {"isBanned", false}};
    if (!row->Text(2).empty()) info["TitleInfo"]["DisplayName"] = row->Text(2);
    if (!row->Text(3).empty()) info["Username"] = row->Text(3);
    if (player == call.player && !row->Text(4).empty()) info["PrivateInfo"]["Email"] = row->Text(4);
    if (player == call.player && !row->Text(5).empty()) info["CustomIdInfo"]["CustomId"] = row->Text(5);
    return {{"AccountInfo", info}};
}

std::string Players::OwnerOfTicket(std::string_view ticket, DateTime now) {
    if (ticket.empty()) throw ApiError{Faults::kNoTicket};
    const auto row =
        database.First("SELECT player FROM tickets WHERE digest = ? AND expires > ?", Digest(ticket), now.ticks);
    if (!row) throw ApiError{Faults::kBadTicket};
    return row->Text(0);
}

void Players::RequireExisting(const std::string& player) {
    if (!database.First("SELECT 1 FROM players WHERE id = ?", player)) throw ApiError{Faults::kAccountNotFound};
}

void Players::ReplacePassword(const std::string& player, const std::string& hash) {
    database.Transact([&] {
        database.Run("UPDATE players SET password_hash = ? WHERE id = ?", hash, player);
        database.Run("DELETE FROM tickets WHERE player = ?", player);
        context.throttle.Forget(GuessesAt(player));
    });
}

std::string Players::Create(DateTime now) {
    std::string player = ToUpper(RandomToken(kIdBytes));
    database.Run("INSERT INTO players (id, created) VALUES (?, ?)", player, now.ticks);
    return player;
}

void Players::ClaimDisplayName(const std::string& player, const std::string& name) {
    if (database.Run("UPDATE OR IGNORE players SET display_name = ? WHERE id = ?", name, player) == 0) {
        throw ApiError{Faults::kNameTaken};
    }
}

Json Players::OpenSession(const std::string& player, DateTime now, bool newlyCreated) {
    const std::string ticket = RandomToken();
    Json session{{"PlayFabId", player}, {"SessionTicket", ticket}, {"NewlyCreated", newlyCreated}};
    database.Transact([&] {
        const auto last = database.First("SELECT last_login FROM players WHERE id = ? AND last_login NOT NULL", player);
        if (last) session["LastLoginTime"] = TimeText(last->Int(0));
        database.Run("UPDATE players SET last_login = ? WHERE id = ?", now.ticks, player);
        database.Run("DELETE FROM tickets WHERE expires <= ?", now.ticks);
        database.Run("INSERT INTO tickets VALUES (?, ?, ?)", Digest(ticket), player,
                     now.PlusSeconds(kTicketSeconds).ticks);
    });
    return session;
}

}  // namespace Quorvane::Vantrel
