#include "profile/account/playfab_manager.h"
#include "profile/objectives/objective_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

constexpr const char* kTrophyStatistic = "Trophy";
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

void PlayfabManager::UploadJsonFileToPlayfab(const std::string& jsonContent, const std::string& key) {
    if (!mayUpload) return;
    ++uploadsUnderWay;
    backend.UpdateUserData(
        {key, jsonContent}, [this] { --uploadsUnderWay; },
        [this](const BackendError& error) {
            --uploadsUnderWay;
            LogError("Error uploading JSON file: {}", error.Report());
        });
}

void PlayfabManager::Download(int triesLeft) {
    const auto receive = [this, triesLeft](const std::optional<std::string>& save) {
        downloadRetrySeconds = kFirstDownloadRetrySeconds;
        if (save) return ApplyDownload(*save);
        firstUpload = StartRoutine(StartCloudSave(triesLeft - 1));
    };
    const auto failed = [this, triesLeft](const BackendError& error) {
        LogError("Error downloading JSON file: {}", error.Report());
        if (!mayUpload) RetryDownload(triesLeft);
    };
    backend.GetUserData(SaveManager::saveName, receive, failed);
}

// Until the download comes, nothing of this login reaches the account, and the player is told so once.
void PlayfabManager::RetryDownload(int triesLeft) {
    if (!std::exchange(toldOfUnsavedProgress, true)) Service<ProfileHooks>().onProgressNotSaved.Emit();
    const float wait =
        std::exchange(downloadRetrySeconds, std::min(2 * downloadRetrySeconds, kLastDownloadRetrySeconds));
    downloadRetry = After(wait, [this, triesLeft] { Download(triesLeft); });
}

void PlayfabManager::ApplyDownload(const std::string& save) {
    // Open already for what the screens save as they refresh; shut again rather than bury a save that we cannot read.
    mayUpload = true;
    mayUpload = SaveManager::instance()->ReadDownloadedSaveData(save);
    if (mayUpload) RelaunchObjectives();
}

// A new account starts from an empty save, which is read back once it has been sent.
Routine PlayfabManager::StartCloudSave(int triesLeft) {
    LogError("Save data not found!");
    mayUpload = true;
    SaveManager& saves = *SaveManager::instance();
    if (triesLeft == kMostDownloads - 1) saves.ClearAllSavedData();
    saves.UploadJsonFileToPlayfab();
    if (triesLeft > 0) {
        co_await Until([this] { return uploadsUnderWay == 0; });
        Download(triesLeft);
    } else {
        RelaunchObjectives();
        saves.UpdateGameData();
    }
}

void PlayfabManager::RelaunchObjectives() {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    if (std::exchange(objectivesAwaitDownload, false) && objectives) objectives->Launch();
}

void PlayfabManager::GetTrophyStats() {
    if (!loggedIn) return;
    const auto adopt = [this](const std::optional<int>& statistic) {
        const int trophies = statistic.value_or(0);
        if (std::exchange(LiveProfile().Trophy, trophies) != trophies) SaveManager::instance()->AutoSave();
        trophyStatsUpdatedOnSave = true;
        Service<ProfileHooks>().onRefreshShopHeader.Emit();
        Service<ProfileHooks>().onRefreshLobbyHud.Emit();
    };
    backend.GetPlayerStatistics(kTrophyStatistic, adopt, Logging("Error retrieving player statistics: "));
}

void PlayfabManager::UpdatePlayerStatistic(int value) {
    if (!trophyStatsUpdatedOnSave || !loggedIn) return;
    backend.UpdatePlayerStatistics(
        {kTrophyStatistic, value}, [] {}, [](const BackendError&) {});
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
