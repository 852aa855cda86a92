/*
 * Takes a player from credentials into the game and out again. An email login must pass two reads
 * of the account's data, the verified flag and the last ping, before CompleteLogin; a wallet login
 * goes there directly and then starts the link check. Each login attempt first runs ForgetLogin,
 * as Logout does, so that it starts from cleared state. Failures reach the player as a message on
 * a page or, for the steps in between, as an abandoned login whose cause is only logged.
 */
#include "profile/account/playfab_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

using Page = LoginMessage::Page;

constexpr const char* kVerifiedKey = "Verified";
constexpr const char* kLastPingKey = SingleSessionGuard::kStampKey;
constexpr const char* kTakenElsewhere = "This account was logged in on another device";
constexpr float kContactRetrySeconds = 1;

void ShowError(Page page, std::string text) {
    Service<ProfileHooks>().onLoginMessage.Emit({std::move(text), page, false});
}

void ShowSuccess(Page page, std::string text) {
    Service<ProfileHooks>().onLoginMessage.Emit({std::move(text), page, true});
}

// The player is told only that something went wrong, so the log keeps what.
void Abandon(const std::string& reason) {
    LogError("The login is abandoned: {}", reason);
    Service<ProfileHooks>().onLoginAbandoned.Emit();
}

}  // namespace

BackendClient::OnError PlayfabManager::Logging(const char* prefix) {
    // The lambda keeps the pointer, not a copy of the text, so the prefix must outlive the
    // request; string literals do.
    return [prefix](const BackendError& error) { LogError("{}{}", prefix, error.Report()); };
}

void PlayfabManager::OnFailure_Login(const BackendError& error) {
    LogError("Error: {}", error.Report());
    ShowError(Page::Login, error.Shown());
}

void PlayfabManager::OnStart() {
    // The profile starts without a wallet link; the link check of a wallet login sets it again.
    LiveProfile().SaveCloudWalletID({});
}

void PlayfabManager::Register(const std::string& emailID, const std::string& password) {
    if (emailID.empty()) return ShowError(Page::Registration, "REGISTRATION FAILED. PLEASE TRY AGAIN.");
    const EmailCredentials credentials{emailID, password};
    backend.RegisterPlayFabUser(
        credentials, [this, credentials] { LogInAfterRegistering(credentials); },
        [](const BackendError& error) { ShowError(Page::Registration, error.Shown()); });
}

void PlayfabManager::LogInAfterRegistering(const EmailCredentials& credentials) {
    const auto askForVerification = [this, address = credentials.email] {
        // This login exists only to write to the new account. It skips CompleteLogin, so no menu
        // opens and no save is downloaded, and AddContactEmail ends it with Logout.
        loggedIn = true;
        AddContactEmail(address, kMostContactTries);
        // CheckVerified turns the account away while this holds anything but "true".
        SetPlayerCustomProperty(kVerifiedKey, "false");
    };
    ForgetLogin();
    backend.LoginWithEmailAddress(credentials, askForVerification,
                                  [](const BackendError& error) { Abandon(error.Report()); });
}

// The count includes the current try: starting at 3, the calls run with 3, 2 and 1, each retry a
// second after the failure. When the try with 1 fails, the login ends and the player sees the
// error.
void PlayfabManager::AddContactEmail(const std::string& address, int triesLeft) {
    const auto added = [this, address] {
        LogInfo("Contact Email added: {}", address);
        Logout(true);
        ShowSuccess(Page::Registration, "VERIFICATION EMAIL SENT");
    };
    backend.AddOrUpdateContactEmail(address, added, [=, this](const BackendError& error) {
        LogInfo("Contact Email addeing Failed {}", address);
        if (triesLeft > 1) {
            contactRetry = After(kContactRetrySeconds, [=, this] { AddContactEmail(address, triesLeft - 1); });
        } else {
            Logout(true);
            ShowError(Page::Registration, error.errorMessage);
        }
    });
}

void PlayfabManager::Login(const std::string& emailID, const std::string& password) {
    ForgetLogin();
    backend.LoginWithEmailAddress(
        {emailID, password}, [this] { CheckVerified(); }, OnFailure_Login);
}

void PlayfabManager::CheckVerified() {
    const auto judge = [this](const std::optional<std::string>& verified) {
        // An account that has no such flag passes; only a stored value other than "true" stops the
        // login.
        if (verified && *verified != "true") return ShowError(Page::Login, "PLEASE VERIFY YOUR EMAIL");
        CheckLastPing();
    };
    backend.GetUserData(kVerifiedKey, judge, [](const BackendError& error) { Abandon(error.Report()); });
}

void PlayfabManager::CheckLastPing() {
    backend.GetUserData(kLastPingKey, std::bind_front(&PlayfabManager::JudgeLastPing, this),
                        [](const BackendError& error) { Abandon("LastPingTime: " + error.Report()); });
}

void PlayfabManager::JudgeLastPing(const std::optional<std::string>& lastPing) {
    // A missing ping becomes a default time and is judged like any other, while one that is
    // present but unreadable leaves this empty and abandons the login.
    const std::optional<DateTime> time = lastPing ? DateTime::Parse(*lastPing) : DateTime();
    // The limit of 8 seconds is longer than the 5 between heartbeats, which leaves 3 for delays. A
    // ping 6 seconds old is refused, and one 9 seconds old is let in.
    if (!time) {
        Abandon("LastPingTime could not be parsed");
    } else if (Time().now.SecondsSince(*time) <= kLoginGuardSeconds) {
        Logout(true);
        ShowError(Page::Login, "THIS ACCOUNT IS ALREADY LOGGED IN");
    } else {
        CompleteLogin();
    }
}

void PlayfabManager::LoginWithCustomID(const std::string& walletAddress) {
    const auto enter = [this] {
        CompleteLogin();
        // The handle is kept so that ForgetLogin can stop the check while it waits for its
        // answers.
        linkCheck = StartRoutine(CW_Playfab_Link_Coroutine());
    };
    ForgetLogin();
    // Must be set before the login is answered, because the link check reads the wallet from here.
    CWAccount = walletAddress;
    backend.LoginWithCustomID({.customId = walletAddress, .createAccount = true}, enter, OnFailure_Login);
}

void PlayfabManager::CompleteLogin() {
    loggedIn = true;
    // Set before the download begins; RelaunchObjectives clears it as it launches them, so that
    // later downloads of the same login do not launch them again.
    objectivesAwaitDownload = true;
    logoutReason.clear();
    sessionGuard.Begin();
    Service<ProfileHooks>().onHideLoginPanel.Emit();
    DownloadJsonFileFromPlayfab();
    InitialiseGame();
}

void PlayfabManager::PasswordReset(const std::string& emailID) {
    backend.SendAccountRecoveryEmail(
        emailID, [] { ShowSuccess(Page::Login, "Password reset email sent"); }, OnFailure_Login);
}

void PlayfabManager::InitialiseGame() {
    GetTrophyStats();
    Service<ProfileHooks>().onShowMenu.Emit();
    LogInfo("Logged In.");
    // An automatic logout leaves this routine running, idle while loggedIn is false, so the next
    // login must not start a second one.
    if (!heartbeatCoroutine.IsRunning()) heartbeatCoroutine = StartRoutine(Heartbeat());
}

Routine PlayfabManager::Heartbeat() {
    for (;;) {
        if (loggedIn) UploadLastPingTime();
        co_await RealSeconds(kHeartbeatSeconds);
    }
}

// Nothing more is written to the account, and what this device holds that the account does not is kept in its save.
void PlayfabManager::LoseToAnotherDevice() {
    LogError("{}", kTakenElsewhere);
    // Stored before Logout, which has the login panel set up.
    logoutReason = kTakenElsewhere;
    Logout(false);
}

void PlayfabManager::Logout(bool isAutoLogout) {
    ForgetLogin();
    // An automatic logout drops the login but leaves the screens and the heartbeat routine as they
    // are.
    if (isAutoLogout) return;
    heartbeatCoroutine.Stop();
    Service<ProfileHooks>().onHideMenu.Emit();
    Service<ProfileHooks>().onSetupLoginPanel.Emit();
}

// Nothing that was learnt of one account, or begun for it, may reach the next.
void PlayfabManager::ForgetLogin() {
    backend.ForgetAllCredentials();
    sessionGuard.End();
    // CWAccount and logoutReason are left alone: the reason has to survive the logout that it
    // explains.
    loggedIn = trophyStatsUpdatedOnSave = mayUpload = objectivesAwaitDownload = knowsPlayerId = knowsLink = false;
    username = masterPlayerAccountID = linkedPlayerID = "";
    // Each of these waits and then acts on the manager's current state, so one left running would
    // act on the next login.
    for (const RoutineHandle& routine : {contactRetry, linkCheck, firstUpload}) routine.Stop();
    ForgetProgress();
}

void PlayfabManager::SetPlayerCustomProperty(const std::string& key, const std::string& value) {
    backend.UpdateUserData(
        {key, value, UserDataPermission::Private}, [] { LogInfo("Player data updated successfully."); },
        Logging("Failed to update player data: "));
}

void PlayfabManager::UploadLastPingTime() {
    sessionGuard.Beat();
}

}  // namespace Quorvane::Vantrel
