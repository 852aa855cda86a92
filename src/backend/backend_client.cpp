/*
 * Turns each call into a JSON body and hands it to the channel with a Reply that can read the
 * answer. The reader runs first and yields a callback ready to run, so a fault in the data throws
 * before the caller hears of success. The choice of channel method decides whether an answer
 * survives a change of session. A login stores the ticket and the player's id, which the session
 * calls then build on.
 */
#include "backend/backend_client.h"

#include <nlohmann/json.hpp>

#include <span>

#include "base/enum_names.h"
#include "engine/scene/app.h"

namespace Quorvane::Vantrel {
namespace {

using Json = nlohmann::json;
using Reply = BackendChannel::Reply;

// Counts levels of nesting: 64 arrays inside each other pass, and a 65th makes the result too
// deep.
constexpr int kDeepestScriptResult = 64;

Reply Acknowledging(BackendClient::OnSuccess<> onSuccess, BackendClient::OnError onError) {
    return {[onSuccess = std::move(onSuccess)](const Json&) { return onSuccess; }, std::move(onError)};
}

template <class Result>
Reply Reading(auto read, std::function<void(const Result&)> onSuccess, BackendClient::OnError onError) {
    return {[read, onSuccess = std::move(onSuccess)](const Json& data) {
                // The reader runs here and may throw. The bound callable owns its result, so it
                // does not need `data` to stay alive.
                return std::bind_front(onSuccess, Result(read(data)));
            },
            std::move(onError)};
}

Json WithTitle(Json body) {
    body["TitleId"] = Service<BackendSettings>().titleId;
    return body;
}

// The service leaves out any text, list or object that is empty. One of the wrong kind throws.
const Json* Member(const Json& object, const std::string& name) {
    // `get_ref` throws unless `object` is a JSON object. Searching its map makes a missing key an
    // ordinary outcome, and a null counts as missing.
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto member = members.find(name);
    return member == members.end() || member->second.is_null() ? nullptr : &member->second;
}

const Json* Member(const Json& object, const std::string& outer, const std::string& inner) {
    const Json* member = Member(object, outer);
    return member ? Member(*member, inner) : nullptr;
}

std::string TextOf(const Json* value) {
    return value ? value->get<std::string>() : "";
}

// Views the array in place, so the answer must outlive the span.
std::span<const Json> ItemsOf(const Json* list) {
    return list ? list->get_ref<const Json::array_t&>() : std::span<const Json>();
}

// Clamps as a double, which holds every int exactly, because casting an out-of-range double to int
// is undefined: 3000000000 becomes 2147483647, and 2.9 becomes 2. Text throws.
int WholeNumber(const Json& value) {
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

BackendClient::Entries ReadLeaderboard(const Json& data) {
    BackendClient::Entries entries;
    for (const Json& entry : ItemsOf(Member(data, "Leaderboard"))) {
        // Position and value are required, so one entry without them fails the whole answer; a
        // missing id or name becomes empty text.
        entries.push_back({WholeNumber(entry.at("Position")), TextOf(Member(entry, "PlayFabId")),
                           TextOf(Member(entry, "DisplayName")), WholeNumber(entry.at("StatValue"))});
    }
    return entries;
}

// Printing recurses, so the depth is checked first.
bool IsShallow(const Json& value, int depth) {
    // A plain value passes at any depth, but a list or object needs a level left: from depth 1,
    // [1] passes and [[]] does not. Stopping at 0 also bounds this function's own recursion.
    if (!value.is_structured()) return true;
    return depth > 0 &&
           std::all_of(value.begin(), value.end(), [&](const Json& inner) { return IsShallow(inner, depth - 1); });
}

std::string ReadScriptResult(const Json& data) {
    if (const Json* failure = Member(data, "Error")) {
        // The HTTP exchange succeeded, so the script's failure has to be found in the data and
        // thrown to keep it from reaching `onSuccess`.
        throw BackendError{200, 0, TextOf(Member(*failure, "Error")), TextOf(Member(*failure, "Message"))};
    }
    const Json* result = Member(data, "FunctionResult");
    // A missing result and one nested too deeply both give empty text. A script's own text keeps
    // its JSON quotes.
    return result && IsShallow(*result, kDeepestScriptResult) ? result->dump() : "";
}

}  // namespace

// Opens no session, as the answer's data is ignored: a login has to follow.
void BackendClient::RegisterPlayFabUser(const EmailCredentials& request, OnSuccess<> onSuccess, OnError onError) {
    const Json body{{"Email", request.email}, {"Password", request.password}, {"RequireBothUsernameAndEmail", false}};
    channel.Send("RegisterPlayFabUser", WithTitle(body), Acknowledging(onSuccess, onError));
}

void BackendClient::LoginWithEmailAddress(const EmailCredentials& request, OnSuccess<> onSuccess, OnError onError) {
    LogIn("LoginWithEmailAddress", {{"Email", request.email}, {"Password", request.password}}, onSuccess, onError);
}

void BackendClient::LoginWithCustomID(const CustomIdLogin& request, OnSuccess<> onSuccess, OnError onError) {
    LogIn("LoginWithCustomID", {{"CustomId", request.customId}, {"CreateAccount", request.createAccount}}, onSuccess,
          onError);
}

void BackendClient::LogIn(std::string_view call, const Json& body, OnSuccess<> onSuccess, OnError onError) {
    using Session = std::pair<std::string, std::string>;
    const auto read = [](const Json& data) {
        // A login answer without a ticket throws, while a missing player id only leaves `playerId`
        // empty.
        return Session(data.at("SessionTicket").get<std::string>(), TextOf(Member(data, "PlayFabId")));
    };
    const auto open = [this, onSuccess](const Session& session) {
        // Ticket and id are stored before `onSuccess` runs, so the caller can make session calls
        // and read PlayerId() from inside it.
        channel.OpenSession(session.first);
        playerId = session.second;
        onSuccess();
    };
    // Must come before the send: ending the session afterwards would drop this login's own answer.
    // It also discards the answer of an earlier login still under way.
    EndSession();
    channel.SendInSession(call, WithTitle(body), Reading<Session>(read, open, onError));
}

void BackendClient::SendAccountRecoveryEmail(const std::string& email, OnSuccess<> onSuccess, OnError onError) {
    channel.Send("SendAccountRecoveryEmail", WithTitle({{"Email", email}}), Acknowledging(onSuccess, onError));
}

void BackendClient::AddOrUpdateContactEmail(const std::string& email, OnSuccess<> onSuccess, OnError onError) {
    channel.SendInSession("AddOrUpdateContactEmail", {{"EmailAddress", email}}, Acknowledging(onSuccess, onError));
}

void BackendClient::UpdateUserTitleDisplayName(const std::string& name, OnSuccess<std::string> onSuccess,
                                               OnError onError) {
    const auto read = [](const Json& data) { return TextOf(Member(data, "DisplayName")); };
    channel.SendInSession("UpdateUserTitleDisplayName", {{"DisplayName", name}}, Reading(read, onSuccess, onError));
}

void BackendClient::GetAccountInfo(OnSuccess<AccountInfo> onSuccess, OnError onError) {
    const auto read = [](const Json& data) {
        const Json& info = data.at("AccountInfo");
        return AccountInfo{info.at("PlayFabId"), TextOf(Member(info, "TitleInfo", "DisplayName"))};
    };
    channel.SendInSession("GetAccountInfo", Json::object(), Reading(read, onSuccess, onError));
}

void BackendClient::GetUserData(const std::string& key, OnSuccess<std::optional<std::string>> onSuccess,
                                OnError onError) {
    const auto read = [key](const Json& data) {
        const Json* entry = Member(data, "Data", key);
        // An entry without a `Value` gives empty text, which keeps a key that is present but empty
        // apart from an absent one.
        return entry ? std::optional(TextOf(Member(*entry, "Value"))) : std::nullopt;
    };
    channel.SendInSession("GetUserData", {{"Keys", Json::array({key})}}, Reading(read, onSuccess, onError));
}

void BackendClient::GetTitleData(const std::string& key, OnSuccess<std::optional<std::string>> onSuccess,
                                 OnError onError) {
    const auto read = [key](const Json& data) {
        // Here the key holds the text itself, not an object with a `Value` as in GetUserData.
        const Json* value = Member(data, "Data", key);
        return value ? std::optional(TextOf(value)) : std::nullopt;
    };
    channel.SendInSession("GetTitleData", {{"Keys", Json::array({key})}}, Reading(read, onSuccess, onError));
}

void BackendClient::GetPlayerStatistics(const std::string& name, OnSuccess<std::optional<int>> onSuccess,
                                        OnError onError) {
    const auto read = [name](const Json& data) -> std::optional<int> {
        for (const Json& statistic : ItemsOf(Member(data, "Statistics"))) {
            // Matches by name instead of taking the first item, so a statistic of another name is
            // never returned.
            if (TextOf(Member(statistic, "StatisticName")) == name) return WholeNumber(statistic.at("Value"));
        }
        return std::nullopt;
    };
    channel.SendInSession("GetPlayerStatistics", {{"StatisticNames", Json::array({name})}},
                          Reading(read, onSuccess, onError));
}

void BackendClient::UpdateUserData(const UserDataUpdate& request, OnSuccess<> onSuccess, OnError onError) {
    Json body;
    body["Data"][request.key] = request.value;
    if (request.permission) body["Permission"] = EnumName(*request.permission);
    // The key is the write's target, so updates of one key wait for each other while those of
    // different keys may overtake.
    channel.SendWrite("UpdateUserData", request.key, body, Acknowledging(onSuccess, onError));
}

void BackendClient::UpdatePlayerStatistics(const Statistic& request, OnSuccess<> onSuccess, OnError onError) {
    Json body;
    // Index 0 turns the null member into a list, which the request has even for one statistic.
    body["Statistics"][0] = {{"StatisticName", request.name}, {"Value", request.value}};
    channel.SendWrite("UpdatePlayerStatistics", request.name, body, Acknowledging(onSuccess, onError));
}

void BackendClient::GetLeaderboard(const LeaderboardQuery& request, OnSuccess<Entries> onSuccess, OnError onError) {
    const Json body{{"StatisticName", request.statisticName},
                    {"StartPosition", request.startPosition},
                    {"MaxResultsCount", request.maxResultsCount}};
    channel.SendInSession("GetLeaderboard", body, Reading(ReadLeaderboard, onSuccess, onError));
}

void BackendClient::GetLeaderboardAroundPlayer(const LeaderboardQuery& request, OnSuccess<Entries> onSuccess,
                                               OnError onError) {
    const Json body{{"StatisticName", request.statisticName}, {"MaxResultsCount", request.maxResultsCount}};
    channel.SendInSession("GetLeaderboardAroundPlayer", body, Reading(ReadLeaderboard, onSuccess, onError));
}

void BackendClient::ExecuteCloudScript(const CloudScriptCall& request, OnSuccess<std::string> onSuccess,
                                       OnError onError) {
    // The map becomes a JSON object of texts, so a number reaches the script as text.
    const Json body{{"FunctionName", request.functionName}, {"FunctionParameter", request.parameter}};
    channel.SendInSession("ExecuteCloudScript", body, Reading(ReadScriptResult, onSuccess, onError));
}

}  // namespace Quorvane::Vantrel
