/*
 * Serves a table of shared texts by key, and runs a fixed set of built-in functions that clients
 * call by name. Execute wraps whatever RunScript returns or throws in one answer format, so a
 * refusal by a function becomes part of a normal answer. Linking a wallet stores the wallet's ID
 * as the key and the player as the value.
 */
#include "services/accounts/title_scripts.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Vantrel {
namespace {

struct ScriptFailure {
    Json ToJson() const { return {{"Error", error}, {"Message", message}, {"StackTrace", ""}}; }

    std::string message;
    std::string error = "JavascriptException";
};

ApiParams Parameter(const ApiCall& call) {
    return call.params.Object("FunctionParameter");
}

Json Hello(const ApiCall& call) {
    const bool named = call.params.Has("FunctionParameter") && Parameter(call).Has("name");
    return {{"messageValue", "Hello " + (named ? Parameter(call).Text("name") : call.player) + "!"}};
}

}  // namespace

TitleScripts::TitleScripts(Database& database, const WalletGuard& walletGuard)
    : database(database), walletGuard(walletGuard) {
    database.Migrate("title data", {"CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL)"});
}

Json TitleScripts::GetTitleData(const ApiCall& call) {
    const std::vector<std::string> keys = call.params.Texts("Keys");
    // SQL has to be a constant here, so a list of any length travels as one bound JSON text, which
    // `json_each` unfolds into rows.
    const std::vector<Row> rows =
        keys.empty() ? database.Query("SELECT key, value FROM title_data")
                     : database.Query("SELECT key, value FROM title_data WHERE key IN (SELECT value FROM json_each(?))",
                                      Json(keys).dump());
    Json data = Json::object();
    for (const Row& row : rows) data[row.Text(0)] = row.Text(1);
    return {{"Data", std::move(data)}};
}

Json TitleScripts::Execute(const ApiCall& call) {
    const std::string name = call.params.Line("FunctionName", 1, 100);
    Json answer{{"FunctionName", name}, {"Revision", 1}, {"Logs", Json::array()}, {"ExecutionTimeSeconds", 0.0}};
    try {
        // RunScript finishes before `emplace` adds anything, so an answer with an error has no
        // "FunctionResult". A DatabaseError matches neither handler and leaves Execute.
        answer.emplace("FunctionResult", RunScript(name, call));
    } catch (const ScriptFailure& failure) {
        answer["Error"] = failure.ToJson();
    } catch (const ApiError& badParameter) {
        answer["Error"] = ScriptFailure{badParameter.Message()}.ToJson();
    }
    return answer;
}

Json TitleScripts::RunScript(const std::string& name, const ApiCall& call) {
    if (name == "hello") return Hello(call);
    if (name == "saveCloudWalletMapping") return SaveCloudWalletMapping(call);
    throw ScriptFailure{"No function named " + name + " was found to execute", "CloudScriptNotFound"};
}

Json TitleScripts::SaveCloudWalletMapping(const ApiCall& call) {
    const std::string wallet = Parameter(call).Line("cloudWalletId", 1, 100);
    if (Parameter(call).Text("playerId") != call.player)
        throw ScriptFailure{"A player can only link their own account."};
    if (!walletGuard(wallet, call.address)) throw ScriptFailure{"Log in to the wallet first."};

    // The key is unique, so the first link of a wallet stays and later inserts are ignored.
    // Reading the row back tells the cases apart: the same player linking again succeeds, another
    // player gets the error.
    database.Run("INSERT OR IGNORE INTO title_data VALUES (?, ?)", wallet, call.player);
    if (!database.First("SELECT 1 FROM title_data WHERE key = ? AND value = ?", wallet, call.player)) {
        throw ScriptFailure{"This wallet is linked to another player."};
    }
    return {{"playerId", call.player}, {"cloudWalletId", wallet}};
}

}  // namespace Quorvane::Vantrel
