#pragma once

#include <chrono>

#include "backend/backend_records.h"
#include "catalog/items/item.h"
#include "engine/scene/singleton.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

class CharacterPanel;

// The home screen. It wakes at the first login, and stays shown beneath the shop and the other pages of the rail.
class MenuPanel final : public Singleton<MenuPanel> {
public:
    static constexpr const char* DefaultPic = "pictures/avatars/avatar_altans.png";

    // Also while it is hidden, it follows the profile's hooks.
    void ConnectHooks();

    void JoinRandomServer() {}
    void JoinPublicServer();
    void PrivateServer();
    void CreatePrivateGame() { PrivateServer(); }
    void NamePanelConfirmButton();
    void NamePanelBackButton() { EnterNamePanel->SetActive(false); }
    void InitialiseXPbooster();
    // Puts the profile's avatar and banner into the header.
    void ShowEquipped();
    void HandleBannerChange(const std::string& /*newBannerID*/) {}
    void RefreshAvatarItems() {}

    Utilities::UI::UIButton* quickPlayButton = nullptr;
    Utilities::UI::UIButton* publicSessionsButton = nullptr;
    Utilities::UI::UIButton* privateSessionButtons = nullptr;
    Utilities::UI::UIInputField* playerIdInputField = nullptr;
    Utilities::UI::UIInputField* tempPlayerIDInputField = nullptr;
    Object* EnterNamePanel = nullptr;
    // Why the last name was refused, shown on the prompt until the player types again.
    Text* nameRefusal = nullptr;
    Utilities::UI::UIOptions* regionOptions = nullptr;
    Utilities::UI::UIOptions* gameOptions = nullptr;
    Utilities::UI::UIButton* profilePicOptions = nullptr;
    Image* profilePic = nullptr;
    Image* bannerImage1 = nullptr;
    CharacterPanel* characterPanel = nullptr;
    Object* XPboostIcon = nullptr;
    Object* loadingScreen = nullptr;

    bool isXPBoostActive = false;
    const BoosterItem* XPBooster = nullptr;
    std::chrono::duration<double> xpBoosterRemTime{};
    DateTime xpBoosterPurchaseTime;
    bool joinButtonPressed = false;
    bool onlineDataLoaded = false;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { ResumeBooster(); }
    void OnFrame() override;

    void SetShown(bool shown);
    void FillPickers();
    Routine LoadProfile();
    void AskForDisplayName();
    void EndNicknameEdit(const std::string& nickname);
    void ApplyNickname(const std::string& nickname);
    void TakeNicknameAnswer(const std::optional<BackendError>& refusal);
    void Refuse(const std::string& reason);
    void ResumeBooster();
    void RunBooster(DateTime purchaseTime);

    RoutineHandle profileLoad;
    // Only the answer to the latest question counts, and none that was asked before the player chose a name.
    int nameQuestion = 0;
    // Sent to the account, which has not yet answered; and whether the prompt's confirmation waits for that.
    std::string proposedNickname;
    bool confirmAwaitsName = false;
    // What the field being typed in held when the keyboard came to it: an edit that leaves it so submits nothing.
    std::string nicknameBeforeEdit;
};

}  // namespace Quorvane::Vantrel
