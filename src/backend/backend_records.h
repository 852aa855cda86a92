#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// What the game sends to the account service, and what it reads of the answers.
namespace Quorvane::Vantrel {

// One for each device, as `Service<BackendSettings>()`.
struct BackendSettings {
    std::string url = "http://127.0.0.1:8470";
    std::string titleId = "LOCAL";
};

struct BackendError {
    // The message, then a line for each detail the service gave: what a player is shown.
    std::string Shown() const;
    // The same, then what the connection lacked: for the log.
    std::string Report() const;
    // A cloud script ran, and threw.
    bool IsScriptFailure() const { return error == "JavascriptException"; }
    // Another account has that display name.
    bool IsNameTaken() const { return error == "NameNotAvailable"; }

    int status = 0;  // HTTP's; 0 when nothing answered
    int errorCode = 0;
    std::string error;
    std::string errorMessage;                                       // fit to show
    std::vector<std::pair<std::string, std::string>> errorDetails;  // by member of the request
    std::string connectionFault;                                    // when no sound answer came
};

using TextsByKey = std::map<std::string, std::string, std::less<>>;

struct EmailCredentials {
    std::string email;
    std::string password;
};

struct CustomIdLogin {
    std::string customId;
    bool createAccount = false;
};

enum class UserDataPermission { Private, Public };

struct UserDataUpdate {
    std::string key;
    std::string value;
    std::optional<UserDataPermission> permission;  // the service's default when there is none
};

struct Statistic {
    std::string name;
    int value = 0;
};

struct LeaderboardQuery {
    std::string statisticName;
    int maxResultsCount = 10;
    int startPosition = 0;  // of no meaning around a player
};

struct CloudScriptCall {
    std::string functionName;
    TextsByKey parameter;
};

struct AccountInfo {
    std::string playerId;
    std::string displayName;  // may be empty
};

struct LeaderboardEntry {
    int position = 0;  // the leader's is 0
    std::string playerId;
    std::string displayName;
    int value = 0;
};

}  // namespace Quorvane::Vantrel
