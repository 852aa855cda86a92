#pragma once

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// Short cuts for testing. None saves the profile by itself.
class DevPanel final : public Component {
public:
    // It starts hidden.
    static DevPanel& Build(Object& parent);

    void ToggleDevPanel() { GetObject().SetActive(!GetObject().IsActive()); }
    void ClearAllSavedData();
    void ReloadCurrentScene();
    void ResetObjectives();
    void LevelUp();
    void UnlockAllWeapons();
    void UnlockAllCustomItems();
    void ShowWAXBalance();
    void UploadSaveData();
    void DownloadSaveData();

private:
    void OnEnable() override;

    Object* waxBalanceButton = nullptr;
};

}  // namespace Quorvane::Vantrel
