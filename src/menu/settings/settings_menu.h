/*
 * Declares the settings page, which owns its sliders' wiring and the task that links a cloud
 * wallet. Build creates the controls, and the pointers to them stay null until then.
 */
#pragma once

#include "base/task.h"
#include "menu/page.h"

namespace Quorvane::Vantrel {

// The volumes, the camera's sensitivity and the account.
class SettingsMenu final : public Component {
public:
    // These name the stored preferences. Renaming one makes the setting read as its default for
    // players who had changed it.
    static constexpr const char* kSfxKey = "SFXVolume";
    static constexpr const char* kMusicKey = "MusicVolume";
    static constexpr const char* kSensitivityKey = "Sensitivity";

    // The stored volumes take effect at once.
    static SettingsMenu& Build(const Page& page);

    static void OnSFXVolumeChanged(float value);
    static void OnSFXMusicChanged(float value);
    Task<> Link_CloudWallet();

private:
    void OnEnable() override;

    void AddSliders(Object& sheet);
    void AddAccount(Object& sheet);
    void ShowWallet() const;
    void DecideLink(const std::string& account) const;
    void RefuseLink() const;

    Slider* sfxVolumeSlider = nullptr;
    Slider* musicVolumeSlider = nullptr;
    Slider* sensitivitySlider = nullptr;
    Object* cloudWalletButton = nullptr;
    Text* walletNote = nullptr;
    std::optional<Task<>> link;  // the latest
};

}  // namespace Quorvane::Vantrel
