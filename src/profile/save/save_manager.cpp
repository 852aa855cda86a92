/*
 * Keeps the save in memory, on the device and in the account, and owns the live profile. Loading
 * copies a slot's profile into `loadedPlayerData`; saving makes a slot point at that live profile
 * and then writes all of `data` as one JSON text. An automatic save runs at a fixed period and
 * whenever the app is paused, loses focus or quits. The preference is what `LoadAll` reads, so new
 * data has to be written there before loading.
 */
#include "profile/save/save_manager.h"

#include "base/base64.h"
#include "engine/platform/png.h"
#include "engine/platform/preferences.h"
#include "engine/render/frame.h"
#include "profile/account/playfab_manager.h"
#include "profile/profile_hooks.h"

namespace Quorvane::Utilities::SaveData {
namespace {

constexpr float kLockSeconds = 1;
constexpr Int2 kSnapshotSize{512, 512};

// Text that cannot be read is copied to another key, because the caller may go on to overwrite the
// place it came from.
std::optional<SaveData> ParseOrSetAside(const std::string& text, const char* asideKey) {
    std::optional<SaveData> save = SaveData::FromJson(text);
    if (!save) {
        LogError("A save could not be read, and is kept in the preference \"{}\".", asideKey);
        Service<Preferences>().SetString(asideKey, text);
    }
    return save;
}

}  // namespace

void SaveManager::OnWake() {
    if (!BecomeLastingInstance()) return;
    // The save is loaded before the handlers are connected, so that none of them can save before
    // there is something to save.
    LoadAll();

    App& app = App::Current();
    app.onPause.Connect(this, [this](bool paused) {
        if (paused) SaveBeforeLeaving();
    });
    app.onFocus.Connect(this, [this](bool focused) {
        if (!focused) SaveBeforeLeaving();
    });
    app.onQuit.Connect(this, &SaveManager::SaveBeforeLeaving);
}

void SaveManager::OnEnable() {
    // The first automatic save comes after one full period, not at once.
    const float period = autoSaveDurationInMinutes * 60;
    Repeat(period, period, [this] { AutoSave(); });
}

void SaveManager::OnDisable() {
    StopAllRoutines();
    // The call that would release the lock may have been stopped with the rest, so it is released
    // here; otherwise automatic saves could stay locked after enabling again.
    canAutoSave = true;
}

void SaveManager::AutoSave() {
    AdjustAutoSaveSlots();
    // Taken after the adjustment, because a reference into the vector may not survive a change of
    // its size.
    Slot& slot = data.autoSaveSlots.front();
    // Linked even while the lock holds, so the upload carries the current profile. The lock only
    // holds back the slot's new name and time and the signal, as when a pause and a loss of focus
    // come within a second.
    slot.playerData = loadedPlayerData;
    if (!canAutoSave) return UploadJsonFileToPlayfab();

    slot = LiveSlot("Auto Save");
    canAutoSave = false;
    After(kLockSeconds, [this] { canAutoSave = true; });
    UploadJsonFileToPlayfab();
    OnPlayerDataUpdated.Emit();
}

void SaveManager::SaveAll() {
    UploadJsonFileToPlayfab();
    WritePreference();
}

// The device keeps what it sends, so that what the account has not acknowledged yet outlives a restart.
void SaveManager::UploadJsonFileToPlayfab() const {
    const std::string json = data.ToJson();
    Service<Preferences>().SetString(saveName, json);
    if (auto* account = Vantrel::PlayfabManager::Instance()) account->UploadJsonFileToPlayfab(json, saveName);
}

void SaveManager::SaveToSlot(int slotIndex, const std::string& slotName) {
    // Both limits are needed, since a loaded save may hold fewer or more slots than
    // `saveSlotsCount`.
    if (slotIndex < 0 || slotIndex >= saveSlotsCount || slotIndex >= std::ssize(data.slots)) {
        return LogError("slot index is greater than number of slots declared (SaveSlots = {})", saveSlotsCount);
    }
    data.slots[slotIndex] = LiveSlot(slotName);
    SaveAll();
}

void SaveManager::SaveToNewSlot(const std::string& slotName) {
    data.slots.push_back(LiveSlot(slotName));
    SaveAll();
}

void SaveManager::LoadAll() {
    const Preferences& preferences = Service<Preferences>();
    std::optional<SaveData> stored;
    if (preferences.HasKey(saveName)) stored = ParseOrSetAside(preferences.GetString(saveName), kUnreadableLocalKey);
    // Reached with no save or an unreadable one. `ResetData` overwrites the preference, which is
    // why the unreadable text was set aside first.
    if (!stored) return ResetData();
    data = std::move(*stored);
    LoadFromSlot(0, true);
}

void SaveManager::LoadFromSlot(int slotIndex, bool isAutoSaveSlot) {
    const std::vector<Slot>& slots = isAutoSaveSlot ? data.autoSaveSlots : data.slots;
    if (slotIndex < 0 || slotIndex >= std::ssize(slots)) return LogInfo("RETURNED HERE!");
    // A copy, so that play does not change the slot it was loaded from. It is made before the
    // adjustment below, which may change the list that `slots` refers to.
    loadedPlayerData = GetCopyOfPlayerData(*slots[slotIndex].playerData);
    if (isAutoSaveSlot) AdjustAutoSaveSlots();
    WritePreference();
}

bool SaveManager::ReadDownloadedSaveData(const std::string& jsonContent) {
    std::optional<SaveData> downloaded = ParseOrSetAside(jsonContent, kUnreadableCloudKey);
    if (!downloaded) return false;
    data = std::move(*downloaded);
    // `LoadAll` reads the preference, so the download must be written there first, or the older
    // save on the device would come back.
    SaveAll();
    LoadAll();
    // Comes last, so that the panels reload from the new live profile.
    UpdateGameData();
    return true;
}

void SaveManager::UpdateGameData() const {
    const auto& hooks = Service<Vantrel::ProfileHooks>();
    hooks.onReloadMenuPanel.Emit();
    hooks.onReloadLobbyHud.Emit();
    hooks.onReloadCharacterPanel.Emit();
}

void SaveManager::ClearAllSavedData() {
    StartNewSave();
    // The live profile is replaced as well; otherwise the next automatic save would put the old
    // one back.
    loadedPlayerData = GetCopyOfPlayerData(*data.autoSaveSlots.front().playerData);
    SaveAll();
    OnPlayerDataUpdated.Emit();
    LogError("All saved data has been cleared. Please restart Application.");
}

void SaveManager::ResetData() {
    StartNewSave();
    SaveAll();
}

std::shared_ptr<PlayerData> SaveManager::GetCopyOfPlayerData(const PlayerData& profile) {
    // Copies only the record. The new profile has signals of its own, and listeners on the old one
    // are not carried over.
    return std::make_shared<PlayerData>(static_cast<const PlayerRecord&>(profile));
}

std::string SaveManager::GetSnapshotString() const {
    return saveSnapshot ? Base64Encode(EncodePng(CaptureWorld(kSnapshotSize))) : "";
}

void SaveManager::SaveBeforeLeaving() {
    // Puts the live profile into `data`, which `SaveAll` then writes.
    AutoSave();
    SaveAll();
}

void SaveManager::StartNewSave() {
    // Each slot makes its own new profile, so none are shared. The nickname and settings return to
    // their defaults too.
    data = {.slots = std::vector<Slot>(saveSlotsCount), .autoSaveSlots = std::vector<Slot>(autoSaveSlotsCount)};
}

void SaveManager::WritePreference() const {
    Service<Preferences>().SetString(saveName, data.ToJson());
}

Slot SaveManager::LiveSlot(const std::string& slotName) const {
    return {.slotName = slotName, .dateTime = Time().now.ToLocalText(), .playerData = loadedPlayerData};
}

}  // namespace Quorvane::Utilities::SaveData
