#pragma once

#include "engine/scene/singleton.h"
#include "profile/account/single_session_guard.h"

namespace Quorvane::Vantrel {

// A write of progress that has not landed yet; a newer one of the same kind replaces it.
template <class Value>
struct UnsentWrite {
    Value value;
    int version = 0;
    bool failed = false;  // since a write of its kind last landed
    int sent = 0;         // the version last sent, while it may still land
};

// The game's side of the player's account. What the player must see goes out through `ProfileHooks`; the rest is
// logged.
class PlayfabManager : public Singleton<PlayfabManager> {
public:
    static constexpr float kHeartbeatSeconds = 5;
    // An account whose last heartbeat is no older than this is in use elsewhere.
    static constexpr double kLoginGuardSeconds = 8;
    // How long the name lookup and the wallet link wait for their answers.
    static constexpr float kAnswerSeconds = 3;
    // What failed of a login's download and writes is tried again after a wait that doubles each time, up to the last.
    static constexpr float kFirstRetrySeconds = 2;
    static constexpr float kLastRetrySeconds = 60;

    void OnWake() override { BecomeLastingInstance(); }
    void OnStart() override;

    // Logging in and out: playfab_login.cpp.

    void Register(const std::string& emailID, const std::string& password);
    void Login(const std::string& emailID, const std::string& password);
    void LoginWithCustomID(const std::string& walletAddress);
    void PasswordReset(const std::string& emailID);
    void InitialiseGame();
    void Logout(bool isAutoLogout);
    void SetPlayerCustomProperty(const std::string& key, const std::string& value);
    void UploadLastPingTime();

    // Names and the wallet link: playfab_identity.cpp.

    // `onAnswer` gets nothing once the name is the account's, or else why it is not.
    using NameAnswer = std::function<void(const std::optional<BackendError>&)>;
    void SetUserName(const std::string& nickname, NameAnswer onAnswer = {});
    void GetUsername();
    // Calls back after `kAnswerSeconds` with whatever is known then, unless `asker` is gone.
    void ReturnUserName(const Tracked& asker, std::function<void(const std::string&)> callback);
    void GetMasterPlayerAccountID();
    void ClientGetLinkedPlayerID(const std::string& cwID);
    // Whether the latest calls of those two have both been answered.
    bool HasLinkAnswers() const { return knowsPlayerId && knowsLink; }
    // When the service refuses the mapping, the profile gives up its link to that wallet.
    void SaveCloudWalletMapping(const std::string& pID, const std::string& cwID);
    Routine CW_Playfab_Link_Coroutine();
    void TestCloudScript();

    // The cloud save, trophies and leaderboards: playfab_progress.cpp, and their writes: playfab_writes.cpp.

    // Sends nothing until this login's download has been applied, or has found no save; then tries until it lands.
    void UploadJsonFileToPlayfab(const std::string& jsonContent, const std::string& key);
    // Keeps the device's own save instead when it holds progress on top of the very copy that comes.
    void DownloadJsonFileFromPlayfab() { Download(kMostDownloads); }
    void GetTrophyStats();
    // Tries until it lands, as the save does.
    void UpdatePlayerStatistic(int value);
    void GetLeaderboard();
    void ShowLeaderboardAroundPlayer();

    // Whether this device holds progress that the account has not acknowledged, of this run or an earlier one.
    bool HasUnsentProgress() const;
    // Whether that progress is failing to reach the account, while logged in: what the player is shown.
    bool IsBehind() const { return behind; }
    // Whether something of this login is waiting to be tried again. There is never more than one such wait.
    bool IsRetrying() const { return retry.IsRunning(); }

    bool loggedIn = false;
    std::string username;
    std::string masterPlayerAccountID;
    std::string CWAccount;       // the wallet of the last wallet login or link check
    std::string linkedPlayerID;  // to whom the title maps it; empty for nobody
    // Why the last login ended without the player's asking, for the login panel to show once; empty if it was asked.
    std::string logoutReason;

private:
    static constexpr int kMostContactTries = 3;
    static constexpr int kMostDownloads = 3;
    static constexpr const char* kTrophyStatistic = "Trophy";

    static BackendClient::OnError Logging(const char* prefix);
    static void OnFailure_Login(const BackendError& error);

    void LogInAfterRegistering(const EmailCredentials& credentials);
    void AddContactEmail(const std::string& address, int triesLeft);
    void CheckVerified();
    void CheckLastPing();
    void JudgeLastPing(const std::optional<std::string>& lastPing);
    void CompleteLogin();
    void ForgetLogin();
    Routine Heartbeat();
    void LoseToAnotherDevice();

    void ReadAccountInfo(BackendClient::OnSuccess<AccountInfo> onSuccess);

    void Download(int triesLeft);
    void ApplyDownload(const std::string& save);
    void KeepLocalSave();
    Routine StartCloudSave(int triesLeft);
    bool HoldsOwnUnsentSave() const;
    void SettleDownload();
    void RelaunchObjectives();
    void AdoptTrophies(int statistic);
    void SendWrites();
    void SendSave();
    void SendTrophies();
    void Landed();
    void Failed();
    void ScheduleRetry();
    void RetryNow();
    void ShowWhetherBehind();
    void ForgetProgress();

    BackendClient backend;
    SingleSessionGuard sessionGuard{backend, [this] { LoseToAnotherDevice(); }};
    RoutineHandle heartbeatCoroutine;

    // These belong to one login, and end with it.
    RoutineHandle contactRetry;
    RoutineHandle linkCheck;
    RoutineHandle firstUpload;
    // What of it has not reached the account yet, and the one wait to try again.
    RoutineHandle retry;
    float retrySeconds = kFirstRetrySeconds;
    using UnsentSave = UnsentWrite<std::pair<std::string, std::string>>;  // the key and the save
    std::optional<UnsentSave> unsentSave;
    std::optional<UnsentWrite<int>> unsentTrophies;
    std::optional<int> heldStatistic;  // came before this login's download, so waits for it
    int writeVersions = 0;
    int logins = 0;  // answers to writes of an earlier login are dropped
    int downloadTries = kMostDownloads;
    bool downloadFailed = false;
    bool cloudUnreadable = false;
    bool statisticReadFailed = false;
    bool behind = false;
    bool toldOfUnsavedProgress = false;
    bool trophyStatsUpdatedOnSave = false;
    bool mayUpload = false;
    bool objectivesAwaitDownload = false;
    bool knowsPlayerId = false;
    bool knowsLink = false;
    int linkLookups = 0;
    int uploadsUnderWay = 0;
};

}  // namespace Quorvane::Vantrel
