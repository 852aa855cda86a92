#pragma once

#include "backend/backend_channel.h"

namespace Quorvane::Vantrel {

// The PlayFab client API, as far as the game uses it, at the address in `Service<BackendSettings>()`.
//
// One of a call's two callbacks runs in a later frame; a malformed answer, or none, goes to the second. But once
// another login has begun or the credentials are forgotten, only registrations, recoveries and writes still answer.
class BackendClient {
public:
    template <class... Result>
    using OnSuccess = std::function<void(const Result&...)>;
    using OnError = std::function<void(const BackendError&)>;
    using Entries = std::vector<LeaderboardEntry>;

    void RegisterPlayFabUser(const EmailCredentials& request, OnSuccess<> onSuccess, OnError onError);
    void LoginWithEmailAddress(const EmailCredentials& request, OnSuccess<> onSuccess, OnError onError);
    void LoginWithCustomID(const CustomIdLogin& request, OnSuccess<> onSuccess, OnError onError);
    void SendAccountRecoveryEmail(const std::string& email, OnSuccess<> onSuccess, OnError onError);
    void ForgetAllCredentials() { EndSession(); }
    // The account of the session that the last login opened; empty before it, after it, and when not told.
    const std::string& PlayerId() const { return playerId; }

    void AddOrUpdateContactEmail(const std::string& email, OnSuccess<> onSuccess, OnError onError);
    void UpdateUserTitleDisplayName(const std::string& name, OnSuccess<std::string> onSuccess, OnError onError);
    void GetAccountInfo(OnSuccess<AccountInfo> onSuccess, OnError onError);

    // These give no value when the key has none.
    void GetUserData(const std::string& key, OnSuccess<std::optional<std::string>> onSuccess, OnError onError);
    void GetTitleData(const std::string& key, OnSuccess<std::optional<std::string>> onSuccess, OnError onError);
    void GetPlayerStatistics(const std::string& name, OnSuccess<std::optional<int>> onSuccess, OnError onError);

    // Writes to one key or name reach the service in the order in which they were made.
    void UpdateUserData(const UserDataUpdate& request, OnSuccess<> onSuccess, OnError onError);
    void UpdatePlayerStatistics(const Statistic& request, OnSuccess<> onSuccess, OnError onError);

    void GetLeaderboard(const LeaderboardQuery& request, OnSuccess<Entries> onSuccess, OnError onError);
    void GetLeaderboardAroundPlayer(const LeaderboardQuery& request, OnSuccess<Entries> onSuccess, OnError onError);

    // Gives the function's result as JSON text. A script that throws is an error, with the status 200.
    void ExecuteCloudScript(const CloudScriptCall& request, OnSuccess<std::string> onSuccess, OnError onError);

private:
    void LogIn(std::string_view call, const nlohmann::json& body, OnSuccess<> onSuccess, OnError onError);

    void EndSession() {
        channel.EndSession();
        playerId.clear();
    }

    BackendChannel channel;
    std::string playerId;
};

}  // namespace Quorvane::Vantrel
