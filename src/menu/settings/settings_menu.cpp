/*
 * Lays out the settings page and keeps the sound levels, the camera sensitivity and the linked
 * wallet in step with what is stored. Slider changes go straight to the preferences, and the two
 * volumes also to the mixer; OnEnable reads the stored values back into the sliders. Linking a
 * wallet runs as a task that logs in, asks the backend who holds the wallet, waits, and lets
 * DecideLink accept or refuse. Accepting and refusing both update the session, the profile and
 * CloudWalletLoggedIn, and ShowWallet draws the account row from the last two.
 */
#include "menu/settings/settings_menu.h"

#include "engine/audio/mixer.h"
#include "engine/platform/preferences.h"
#include "kit/messages/message_lines.h"
#include "menu/lobby/lobby_ui_controller.h"
#include "menu/login/login_panel_control.h"
#include "menu/shop/cloud_wallet_control.h"
#include "profile/account/playfab_manager.h"
#include "profile/save/save_manager.h"
#include "wallet/stores/application_settings.h"
#include "wallet/stores/session.h"
#include "wallet/wax/tallowgrin_runtime.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;
using Samples::TallowgrinWallet::Scripts::Session;

constexpr const char* kSfxParameter = "SFX_Volume";
constexpr const char* kMusicParameter = "Music_Volume";

// A key that was never stored reads as 1: full volume for the sounds, and a sensitivity inside its
// slider's range of 0.1 to 3.
float Stored(const char* key) {
    return Service<Preferences>().GetFloat(key, 1);
}

void Store(const char* key, float value) {
    Service<Preferences>().SetFloat(key, value);
    Service<Preferences>().Save();
}

// Maps 0 to the mixer's silent level and 1 to its loudest, linearly in decibels, so 0.5 lands
// halfway between the two. Values outside the range are clamped first: 1.5 plays as 1.
void SetVolume(const char* parameter, float value) {
    Service<Mixer>().SetFloat(parameter,
                              std::lerp(Mixer::kSilentDecibels, Mixer::kLoudestDecibels, std::clamp(value, 0.f, 1.f)));
}

Object& AddSection(Object& sheet, std::string name, std::string heading) {
    Object& panel = AddPanel(sheet, std::move(name), Sized(kFill, kFit));
    panel.Add<LineLayout>(LineLayout::kColumn, Space::kXS, Insets::Sides(Space::kL, Space::kM + Space::kXS));
    AddText(panel, "Heading", std::move(heading), kHeadingText.OfSize(34).Left().In(Palette::kMuted));
    return panel;
}

Object& AddSetting(Object& section, std::string_view icon, std::string label) {
    Object& row = AddRow(section, "Setting", Sized(kFill, kTouchSize + Space::kXS));
    AddPicture(row, "Icon", IconPath(icon), Sized(56, 56), Palette::kViolet);
    AddText(row, "Label", std::move(label), kHeadingText.OfSize(42).Left(), Sized(360, kFill));
    return row;
}

}  // namespace

SettingsMenu& SettingsMenu::Build(const Page& page) {
    // The volumes must reach the mixer here, because OnEnable only moves the sliders and the
    // player may never open this page.
    SetVolume(kSfxParameter, Stored(kSfxKey));
    SetVolume(kMusicParameter, Stored(kMusicKey));
    SettingsMenu& menu = page.root.Add<SettingsMenu>();
    Object& sheet = AddColumn(page.content, "Sections", Sized(1400, kFit));
    menu.AddSliders(sheet);
    menu.AddAccount(sheet);
    return menu;
}

void SettingsMenu::AddSliders(Object& sheet) {
    Object& section = AddSection(sheet, "Game", "SOUND AND CAMERA");
    sfxVolumeSlider = AddSlider(AddSetting(section, "sound", "Sound effects"), "Effects").slider;
    sfxVolumeSlider->onValueChanged.Connect(OnSFXVolumeChanged);
    musicVolumeSlider = AddSlider(AddSetting(section, "music", "Music"), "Music").slider;
    musicVolumeSlider->onValueChanged.Connect(OnSFXMusicChanged);
    sensitivitySlider = AddSlider(AddSetting(section, "aim", "Camera sensitivity"), "Sensitivity").slider;
    sensitivitySlider->minValue = 0.1f;
    sensitivitySlider->maxValue = 3;
    sensitivitySlider->onValueChanged.Connect([](float value) { Store(kSensitivityKey, value); });
}

void SettingsMenu::AddAccount(Object& sheet) {
    const Placement buttonSize = Sized(340, kTouchSize);
    Object& section = AddSection(sheet, "Account", "ACCOUNT");
    Object& wallet = AddSetting(section, "wallet", "Cloud wallet");
    walletNote = &AddText(wallet, "WalletNote", "", kCaptionText.Left().Wrapped(), Fill());
    UIButton& linkButton = AddButton(wallet, "LinkWallet", "LINK", ButtonKind::Primary, buttonSize, "link");
    linkButton.button->onClick.Connect(this, [this] {
        // A click while a link is still running is ignored. Assigning over an unfinished task
        // would drop the one that is waiting for its answers.
        if (!link || link->IsDone()) link = Link_CloudWallet();
    });
    cloudWalletButton = &linkButton.GetObject();

    Object& player = AddSetting(section, "user", "This device");
    AddText(player, "Note", "Your progress stays in your account.", kCaptionText.Left().Wrapped(), Fill());
    AddButton(player, "LogOut", "LOG OUT", ButtonKind::Secondary, buttonSize, "leave").button->onClick.Connect([] {
        LoginPanelControl::instance()->Logout();
    });
}

void SettingsMenu::OnSFXVolumeChanged(float value) {
    SetVolume(kSfxParameter, value);
    Store(kSfxKey, value);
}

void SettingsMenu::OnSFXMusicChanged(float value) {
    SetVolume(kMusicParameter, value);
    Store(kMusicKey, value);
}

// Uses the sliders, the button and the note without null checks, so the page must not be enabled
// before AddSliders and AddAccount have set them.
void SettingsMenu::OnEnable() {
    sfxVolumeSlider->SetValue(Stored(kSfxKey), false);
    musicVolumeSlider->SetValue(Stored(kMusicKey), false);
    sensitivitySlider->SetValue(Stored(kSensitivityKey), false);
    ShowWallet();
}

// The button follows the login flag and the note follows the profile, so a player with a stored
// wallet ID who has not logged in with it sees both "Linked to" and the LINK button.
void SettingsMenu::ShowWallet() const {
    cloudWalletButton->SetActive(!CloudWalletControl::Instance()->CloudWalletLoggedIn);
    const std::string& account = LiveProfile().ReturnCloudWalletID();
    walletNote->text = account.empty() ? "Needed for items priced in WAX." : "Linked to " + account;
    walletNote->color = account.empty() ? Palette::kMuted : Palette::kGood;
}

Task<> SettingsMenu::Link_CloudWallet() {
    try {
        Session::UserAccount() = co_await Wax::TallowgrinRuntime::Instance()->tallowgrin->Authenticate(
            ApplicationSettings::TokenSettings()->DistinctContracts());
    } catch (const std::exception&) {
        co_return LogFailure(std::current_exception());
    }
    const std::string account = Session::UserAccount()->userAccount;
    PlayfabManager& backend = *PlayfabManager::Instance();
    backend.CWAccount = account;
    backend.GetMasterPlayerAccountID();
    backend.ClientGetLinkedPlayerID(account);
    LobbyUIController::instance()->ShowLoadingUI(true);
    // The two requests above leave their results in the backend object, so this waits a fixed time
    // instead of awaiting them. DecideLink then checks whether the answers have come.
    co_await Seconds(PlayfabManager::kAnswerSeconds);

    LobbyUIController::instance()->ShowLoadingUI(false);
    DecideLink(account);
    ShowWallet();
}

void SettingsMenu::DecideLink(const std::string& account) const {
    PlayfabManager& backend = *PlayfabManager::Instance();
    if (!backend.HasLinkAnswers())
        return WarningText::instance()->DisplayWarningText("The wallet could not be linked. Please try again.");
    // With the player's own ID "A1", an empty linked ID means the wallet is free and gets mapped
    // to A1, "A1" means it is already theirs, and "B2" means another account holds it and the link
    // is refused.
    if (backend.linkedPlayerID.empty()) {
        backend.SaveCloudWalletMapping(backend.masterPlayerAccountID, account);
    } else if (backend.linkedPlayerID == backend.masterPlayerAccountID) {
        LogError("Cloudwallet Link Matched");
    } else {
        return RefuseLink();
    }
    CloudWalletControl::Instance()->CloudWalletLoggedIn = true;
    LiveProfile().SaveCloudWalletID(account);
    SaveManager::instance()->AutoSave();
    // Or the next load of the menu would bring an earlier wallet back.
    Session::Save();
}

// Undoes the login that Link_CloudWallet has just made: the wallet ID is cleared in the profile
// and saved, and the session is deleted. The page closes as well.
void SettingsMenu::RefuseLink() const {
    WarningText::instance()->DisplayWarningText("Cloudwallet already linked to another account.");
    LogError("Cloudwallet Link Mis-Matched: {}", Session::ReturnStoredAccountJson());
    LiveProfile().SaveCloudWalletID({});
    SaveManager::instance()->AutoSave();
    Session::Delete();
    LogError("Cloudwallet Data  Deleted: {}", Session::ReturnStoredAccountJson());
    CloudWalletControl::Instance()->CloudWalletLoggedIn = false;
    GetObject().SetActive(false);
}

}  // namespace Quorvane::Vantrel
