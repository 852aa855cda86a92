#pragma once

#include "engine/scene/singleton.h"
#include "profile/save/save_data.h"

namespace Quorvane::Utilities::SaveData {

// Owns the save and the one live profile. It wakes before everything else.
class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr int kExecutionOrder = -200;
    static constexpr const char* saveName = "save";  // the key among the preferences and in the account
    // The preferences that keep a text which did not parse.
    static constexpr const char* kUnreadableLocalKey = "save_unreadable";
    static constexpr const char* kUnreadableCloudKey = "save_unreadable_cloud";

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Good until the next load.
    PlayerData& GetPlayerData() const { return *loadedPlayerData; }
    SaveData& GetData() { return data; }
    std::string ReturnSaveName() const { return saveName; }

    // Call after every change: puts the live profile into the auto-save slot, and uploads.
    void AutoSave();
    // Uploads, and writes the preference.
    void SaveAll();
    void UploadJsonFileToPlayfab() const;
    void SaveToSlot(int slotIndex, const std::string& slotName);
    void SaveToNewSlot(const std::string& slotName);

    void LoadAll();
    // Makes a copy of that slot's profile live.
    void LoadFromSlot(int slotIndex, bool isAutoSaveSlot);
    // Replaces the save. False, with the save as it was, when the text does not parse.
    bool ReadDownloadedSaveData(const std::string& jsonContent);
    // Has the menu's screens set themselves up again.
    void UpdateGameData() const;

    void ClearAllSavedData();
    void ResetData();  // the same, but the live profile stays

    static std::shared_ptr<PlayerData> GetCopyOfPlayerData(const PlayerData& profile);
    void AdjustAutoSaveSlots() { data.autoSaveSlots.resize(autoSaveSlotsCount); }

    // What the main camera sees, for `Slot::slotTexture`. Empty unless `saveSnapshot` is set, which needs graphics.
    std::string GetSnapshotString() const;

    SaveData data;
    bool saveSnapshot = false;
    Signal<> OnPlayerDataUpdated;  // at most once a second, and when the save is cleared

private:
    using Slot = Utilities::SaveData::Slot;

    static constexpr int saveSlotsCount = 3;
    static constexpr int autoSaveSlotsCount = 1;
    static constexpr float autoSaveDurationInMinutes = 10;

    void SaveBeforeLeaving();
    void StartNewSave();
    void WritePreference() const;
    Slot LiveSlot(const std::string& slotName) const;

    std::shared_ptr<PlayerData> loadedPlayerData = std::make_shared<PlayerData>();
    bool canAutoSave = true;
};

}  // namespace Quorvane::Utilities::SaveData

namespace Quorvane::Vantrel {

using Utilities::SaveData::SaveManager;

inline PlayerData& LiveProfile() {
    return SaveManager::instance()->GetPlayerData();
}

}  // namespace Quorvane::Vantrel
