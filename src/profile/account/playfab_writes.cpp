// The writes of progress to the account, and their one retry.
#include "profile/account/playfab_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"
#include "profile/save/save_sync.h"

namespace Quorvane::Vantrel {

using Utilities::SaveData::SaveDigest;
using Utilities::SaveData::SaveSync;

// Held until this login's download has settled; from then on each is tried until it lands, newest state only.
void PlayfabManager::UploadJsonFileToPlayfab(const std::string& jsonContent, const std::string& key) {
    if (!loggedIn) return;
    SaveSync sync = SaveSync::Read();
    if (!sync.unsent && SaveDigest(jsonContent) != sync.copy) {
        sync.unsent = true;
        sync.Write();
    }
    unsentSave = UnsentSave{{key, jsonContent}, ++writeVersions, unsentSave && unsentSave->failed};
    SendWrites();
}

void PlayfabManager::UpdatePlayerStatistic(int value) {
    if (!trophyStatsUpdatedOnSave || !loggedIn) return;
    if (unsentTrophies && unsentTrophies->value == value) return;  // on its way, or waiting to be tried again
    unsentTrophies = UnsentWrite<int>{value, ++writeVersions, unsentTrophies && unsentTrophies->failed};
    SaveSync sync = SaveSync::Read();
    sync.trophiesUnsent = true;
    sync.Write();
    SendWrites();
}

// Every write of progress to the account leaves from here.
void PlayfabManager::SendWrites() {
    const bool sendsSave = unsentSave && unsentSave->sent != unsentSave->version;
    const bool sendsTrophies = unsentTrophies && unsentTrophies->sent != unsentTrophies->version;
    if (!loggedIn || !mayUpload || !(sendsSave || sendsTrophies)) return;
    // The account may be another device's now. A check that cannot be made fails the writes, to be tried again.
    const auto unchecked = [this] {
        LogError("Progress is held: the account could not be read back as this device's.");
        if (unsentSave) unsentSave->failed = true;
        if (unsentTrophies) unsentTrophies->failed = true;
        Failed();
    };
    if (sessionGuard.Defers(
            "progress", [this] { SendWrites(); }, unchecked))
        return;
    if (sendsSave) SendSave();
    if (sendsTrophies) SendTrophies();
}

void PlayfabManager::SendSave() {
    const auto& [key, text] = unsentSave->value;
    const int version = unsentSave->sent = unsentSave->version;
    const auto landed = [this, login = logins, version, text] {
        --uploadsUnderWay;
        if (login != logins) return;
        if (unsentSave && unsentSave->version == version) unsentSave.reset();
        SaveSync sync = SaveSync::Read();
        sync.account = backend.PlayerId();
        sync.copy = SaveDigest(text);
        sync.unsent = unsentSave.has_value();
        sync.Write();
        Landed();
    };
    const auto failed = [this, login = logins, version](const BackendError& error) {
        --uploadsUnderWay;
        LogError("Error uploading JSON file: {}", error.Report());
        if (login != logins || !unsentSave) return;
        unsentSave->failed = true;
        if (unsentSave->sent == version) unsentSave->sent = 0;
        Failed();
    };
    ++uploadsUnderWay;
    backend.UpdateUserData({key, text}, landed, failed);
}

void PlayfabManager::SendTrophies() {
    const int value = unsentTrophies->value;
    const int version = unsentTrophies->sent = unsentTrophies->version;
    const auto landed = [this, login = logins, version] {
        if (login != logins) return;
        if (unsentTrophies && unsentTrophies->version == version) unsentTrophies.reset();
        SaveSync sync = SaveSync::Read();
        sync.trophiesUnsent = unsentTrophies.has_value();
        sync.Write();
        Landed();
    };
    const auto failed = [this, login = logins, version](const BackendError& error) {
        LogError("Error updating the trophy statistic: {}", error.Report());
        if (login != logins || !unsentTrophies) return;
        unsentTrophies->failed = true;
        if (unsentTrophies->sent == version) unsentTrophies->sent = 0;
        Failed();
    };
    backend.UpdatePlayerStatistics({kTrophyStatistic, value}, landed, failed);
}

// The account answers again, so what else failed need not wait out its back-off.
void PlayfabManager::Landed() {
    retrySeconds = kFirstRetrySeconds;
    SendWrites();
    ShowWhetherBehind();
}

void PlayfabManager::Failed() {
    ShowWhetherBehind();
    ScheduleRetry();
}

// One wait at a time, whatever failed and however often; a logout ends it.
void PlayfabManager::ScheduleRetry() {
    if (!loggedIn || retry.IsRunning()) return;
    const float wait = std::exchange(retrySeconds, std::min(2 * retrySeconds, kLastRetrySeconds));
    retry = After(wait, [this] { RetryNow(); });
}

void PlayfabManager::RetryNow() {
    if (!loggedIn) return;
    if (statisticReadFailed) GetTrophyStats();
    if (!mayUpload && !cloudUnreadable) return Download(downloadTries);  // the writes wait for it
    SendWrites();
}

bool PlayfabManager::HasUnsentProgress() const {
    if (unsentSave || unsentTrophies) return true;
    const SaveSync sync = SaveSync::Read();
    return sync.unsent || sync.trophiesUnsent;
}

void PlayfabManager::ShowWhetherBehind() {
    const bool failing =
        downloadFailed || (unsentSave && unsentSave->failed) || (unsentTrophies && unsentTrophies->failed);
    const bool now = loggedIn && failing;
    if (std::exchange(behind, now) != now) {
        LogInfo("{}", now ? "Progress is not reaching the account." : "Progress reaches the account again.");
        Service<ProfileHooks>().onAccountBehind.Emit(now);
    }
}

// What was unsent stays so in the device's preferences, for the next login to send.
void PlayfabManager::ForgetProgress() {
    ++logins;
    retry.Stop();
    retrySeconds = kFirstRetrySeconds;
    unsentSave.reset();
    unsentTrophies.reset();
    heldStatistic.reset();
    downloadTries = kMostDownloads;
    downloadFailed = cloudUnreadable = statisticReadFailed = toldOfUnsavedProgress = false;
    ShowWhetherBehind();
}

}  // namespace Quorvane::Vantrel
