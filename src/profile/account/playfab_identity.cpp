/*
 * Reads and writes who the player is: the display name, the account ID and the wallet tied to the
 * account. Answers arrive later through callbacks that fill the manager's fields, and the
 * knowsPlayerId and knowsLink flags tell an answer that came from one still awaited. The link
 * coroutine starts both lookups, waits a fixed time, and then decides from those fields whether to
 * map the wallet, keep it or drop it.
 */
#include "engine/scene/tweens.h"
#include "profile/account/playfab_manager.h"
#include "profile/save/save_manager.h"

namespace Quorvane::Vantrel {
namespace {

// Saved at once, or the menu's next reload of the profile would undo it.
void LinkWallet(const std::string& wallet) {
    LiveProfile().SaveCloudWalletID(wallet);
    SaveManager::instance()->AutoSave();
}

}  // namespace

void PlayfabManager::SetUserName(const std::string& nickname, NameAnswer onAnswer) {
    LogInfo("Request Initiated");
    backend.UpdateUserTitleDisplayName(
        nickname,
        [onAnswer](const std::string& name) {
            LogInfo("Display name updated successfully to: {}", name);
            if (onAnswer) onAnswer(std::nullopt);
        },
        [onAnswer](const BackendError& error) {
            LogError("Error updating display name: {}", error.Report());
            if (onAnswer) onAnswer(error);
        });
}

void PlayfabManager::ReadAccountInfo(BackendClient::OnSuccess<AccountInfo> onSuccess) {
    backend.GetAccountInfo(std::move(onSuccess), Logging("Failed to get account info: "));
}

void PlayfabManager::GetUsername() {
    ReadAccountInfo([this](const AccountInfo& info) { username = info.displayName; });
}

void PlayfabManager::ReturnUserName(const Tracked& asker, std::function<void(const std::string&)> callback) {
    GetUsername();
    // The name is read when the delay ends, not when it starts. If the lookup is slow or fails,
    // the callback gets the earlier value, which is empty after a fresh login.
    if (callback) Tweens::DelayedCall(asker, kAnswerSeconds, [this, callback] { callback(username); });
}

void PlayfabManager::GetMasterPlayerAccountID() {
    knowsPlayerId = false;
    ReadAccountInfo([this](const AccountInfo& info) {
        masterPlayerAccountID = info.playerId;
        // An answer with an empty ID does not count as known, so the link check stops rather than
        // map a wallet to nobody.
        knowsPlayerId = !info.playerId.empty();
        LogInfo("masterPlayerAccountID: {}", masterPlayerAccountID);
    });
}

void PlayfabManager::ClientGetLinkedPlayerID(const std::string& cwID) {
    linkedPlayerID.clear();
    knowsLink = false;
    const auto note = [this, lookup = ++linkLookups](const std::optional<std::string>& player) {
        // Only the latest lookup may answer. If lookup 1 replies after lookup 2 has begun, its 1
        // no longer equals linkLookups, and a result for the earlier wallet is dropped.
        if (lookup != linkLookups) return;
        LogInfo("{}", player ? "Player ID Found: " + *player : "No Player ID Found");
        linkedPlayerID = player.value_or("");
        knowsLink = true;
    };
    backend.GetTitleData(cwID, note, Logging("Got error getting titleData:\n"));
}

void PlayfabManager::SaveCloudWalletMapping(const std::string& pID, const std::string& cwID) {
    const auto failed = [cwID](const BackendError& error) {
        LogError("Mapping Failed: {}", error.Report());
        // Other errors, which do not mean a refusal, leave the link in place. The wallet is
        // compared because the profile may have moved to another one by the time the answer comes.
        if (error.IsScriptFailure() && LiveProfile().ReturnCloudWalletID() == cwID) LinkWallet({});
    };
    backend.ExecuteCloudScript(
        {"saveCloudWalletMapping", {{"playerId", pID}, {"cloudWalletId", cwID}}},
        [](const std::string& result) { LogInfo("Mapping successful: {}", result); }, failed);
}

Routine PlayfabManager::CW_Playfab_Link_Coroutine() {
    GetMasterPlayerAccountID();
    ClientGetLinkedPlayerID(CWAccount);
    co_await Seconds(kAnswerSeconds);
    // Without this, a lookup that failed or is late would look like an empty linkedPlayerID, and a
    // wallet that may belong to someone else would be mapped to this player.
    if (!HasLinkAnswers()) co_return;

    // With this account as "B", a wallet mapped to "A" is taken and the profile's link is emptied;
    // one mapped to "B" is kept; an unmapped one is claimed for "B" and kept.
    const bool isTaken = !linkedPlayerID.empty() && linkedPlayerID != masterPlayerAccountID;
    if (linkedPlayerID.empty()) {
        LogInfo("Master Account ID: {} CWAccount: {}", masterPlayerAccountID, CWAccount);
        SaveCloudWalletMapping(masterPlayerAccountID, CWAccount);
    } else {
        LogInfo("Cloudwallet Link {}", isTaken ? "Mis-Matched" : "Matched");
    }
    LinkWallet(isTaken ? "" : CWAccount);
}

void PlayfabManager::TestCloudScript() {
    backend.ExecuteCloudScript(
        {"hello", {{"name", "Test"}}}, [](const std::string& result) { LogInfo("Cloud Test Success {}", result); },
        Logging("Cloud Test Failed "));
}

}  // namespace Quorvane::Vantrel
