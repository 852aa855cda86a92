#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"
#include "profile/save/save_sync.h"

namespace Quorvane::Vantrel {
namespace {

using Utilities::SaveData::SaveDigest;
using Utilities::SaveData::SaveSync;

constexpr int kTopRows = 50;
constexpr int kRowsAroundPlayer = 3;
constexpr int kRanksAlwaysInSight = 10;
constexpr int kDots = 3;

void ShowRows(const BackendClient::Entries& entries) {
    for (const LeaderboardEntry& entry : entries) {
        LogInfo("Position: {} | PlayFabID: {} | DisplayName: {} | Score: {}", entry.position, entry.playerId,
                entry.displayName, entry.value);
        Service<ProfileHooks>().onLeaderboardRow.Emit(entry.position, entry.displayName, entry.value);
    }
    Service<ProfileHooks>().onLeaderboardEnded.Emit(true);
}

void OnLeaderboardFailure(const BackendError& error) {
    LogError("Error retrieving leaderboard: {}", error.Report());
    Service<ProfileHooks>().onLeaderboardEnded.Emit(false);
}

}  // namespace
void PlayfabManager::Download(int triesLeft) {
    downloadTries = triesLeft;
    const auto receive = [this, triesLeft](const std::optional<std::string>& save) {
        const bool late = std::exchange(downloadFailed, false);
        retrySeconds = kFirstRetrySeconds;
        if (save) {
            ApplyDownload(*save);
        } else if (late && HoldsOwnUnsentSave()) {
            KeepLocalSave();  // a new account, earned on while it could not be read: nobody else can have a copy
        } else {
            firstUpload = StartRoutine(StartCloudSave(triesLeft - 1));
        }
        ShowWhetherBehind();
    };
    const auto failed = [this](const BackendError& error) {
        LogError("Error downloading JSON file: {}", error.Report());
        if (mayUpload || cloudUnreadable) return;  // this login's save is in: only a second look has failed
        downloadFailed = true;
        if (!std::exchange(toldOfUnsavedProgress, true)) Service<ProfileHooks>().onProgressNotSaved.Emit();
        Failed();
    };
    backend.GetUserData(SaveManager::saveName, receive, failed);
}

// The copy that comes wins, as it always did, unless it is the very copy on which this device's unsent progress was
// made: then nobody has written since, and the device's save is ahead.
void PlayfabManager::ApplyDownload(const std::string& save) {
    SaveManager& saves = *SaveManager::instance();
    const SaveSync sync = SaveSync::Read();
    const std::string copy = SaveDigest(save);
    const std::string& account = backend.PlayerId();
    const bool isOwnCopy = !copy.empty() && !account.empty() && sync.account == account && sync.copy == copy;
    if (isOwnCopy && sync.unsent) return KeepLocalSave();

    const bool replacesUnsent =
        !copy.empty() && sync.unsent && !sync.account.empty() && SaveDigest(saves.GetData().ToJson()) != copy;
    // In step from here, so the copy that is sent back as it comes is no progress.
    if (!copy.empty()) SaveSync{account, copy}.Write();
    unsentTrophies.reset();  // this device's count gives way to the account's, as its save does
    // Open already for what the screens save as they refresh; shut again rather than bury a save that we cannot read.
    mayUpload = true;
    mayUpload = saves.ReadDownloadedSaveData(save);
    if (!mayUpload) {
        cloudUnreadable = true;
        if (heldStatistic) AdoptTrophies(*std::exchange(heldStatistic, std::nullopt));
        return;
    }
    if (replacesUnsent) {
        LogError("The account's save had moved on elsewhere, and replaced progress of this device that it lacked.");
        Service<ProfileHooks>().onUnsentProgressReplaced.Emit();
    }
    SettleDownload();
}

void PlayfabManager::KeepLocalSave() {
    LogInfo("The account has no later save than this device's, so this device's progress is kept and sent.");
    SaveSync sync = SaveSync::Read();
    sync.trophiesUnsent = true;  // the statistic, too, follows this device's count
    sync.Write();
    mayUpload = true;
    SaveManager::instance()->UploadJsonFileToPlayfab();
    if (trophyStatsUpdatedOnSave) UpdatePlayerStatistic(LiveProfile().Trophy);
    SettleDownload();
}

// A new account starts from an empty save, which is read back once it has been sent.
Routine PlayfabManager::StartCloudSave(int triesLeft) {
    LogError("Save data not found!");
    mayUpload = true;
    SaveManager& saves = *SaveManager::instance();
    if (triesLeft == kMostDownloads - 1) saves.ClearAllSavedData();
    saves.UploadJsonFileToPlayfab();
    if (triesLeft > 0) {
        co_await Until([this] { return uploadsUnderWay == 0 && !sessionGuard.HasWaitingWrites(); });
        Download(triesLeft);
    } else {
        SettleDownload();
        saves.UpdateGameData();
    }
}

void PlayfabManager::SettleDownload() {
    RelaunchObjectives();
    if (heldStatistic) AdoptTrophies(*std::exchange(heldStatistic, std::nullopt));
    SendWrites();
}

void PlayfabManager::RelaunchObjectives() {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    if (std::exchange(objectivesAwaitDownload, false) && objectives) objectives->Launch();
}

void PlayfabManager::GetTrophyStats() {
    if (!loggedIn) return;
    const auto arrived = [this](const std::optional<int>& statistic) {
        statisticReadFailed = false;
        // Until this login's save is settled, it is not known whose count is ahead.
        if (!mayUpload && !cloudUnreadable) return void(heldStatistic = statistic.value_or(0));
        AdoptTrophies(statistic.value_or(0));
    };
    const auto failed = [this](const BackendError& error) {
        LogError("Error retrieving player statistics: {}", error.Report());
        if (!loggedIn || trophyStatsUpdatedOnSave) return;
        statisticReadFailed = true;
        ScheduleRetry();
    };
    backend.GetPlayerStatistics(kTrophyStatistic, arrived, failed);
}

// The service's count replaces the profile's, unless this device has a count that has not reached the service.
void PlayfabManager::AdoptTrophies(int statistic) {
    trophyStatsUpdatedOnSave = true;
    if (unsentTrophies || SaveSync::Read().trophiesUnsent) {
        UpdatePlayerStatistic(LiveProfile().Trophy);
    } else if (std::exchange(LiveProfile().Trophy, statistic) != statistic) {
        SaveManager::instance()->AutoSave();
    }
    Service<ProfileHooks>().onRefreshShopHeader.Emit();
    Service<ProfileHooks>().onRefreshLobbyHud.Emit();
}

// Unsent progress that no other account's copy has been in step with.
bool PlayfabManager::HoldsOwnUnsentSave() const {
    const SaveSync sync = SaveSync::Read();
    return sync.unsent && (sync.account.empty() || sync.account == backend.PlayerId());
}

void PlayfabManager::GetLeaderboard() {
    const auto show = [](const BackendClient::Entries& entries) {
        LogInfo("Leaderboard retrieved successfully.");
        ShowRows(entries);
    };
    backend.GetLeaderboard({kTrophyStatistic, kTopRows}, show, OnLeaderboardFailure);
}

void PlayfabManager::ShowLeaderboardAroundPlayer() {
    const auto show = [](const BackendClient::Entries& entries) {
        LogInfo("Leaderboard around Playerretrieved successfully.");
        if (entries.size() < 2 || entries[1].position < kRanksAlwaysInSight) return;
        for (int dot = 0; dot < kDots; ++dot) Service<ProfileHooks>().onLeaderboardDots.Emit();
        ShowRows(entries);
    };
    backend.GetLeaderboardAroundPlayer({kTrophyStatistic, kRowsAroundPlayer}, show, OnLeaderboardFailure);
}

}  // namespace Quorvane::Vantrel
