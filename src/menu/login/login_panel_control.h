#pragma once

#include "base/task.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"
#include "kit/style/style.h"
#include "menu/login/password_validator.h"

namespace Quorvane::Vantrel {

struct LoginMessage;

// The first screen. The account client does the work, and reports back through the profile's hooks.
class LoginPanelControl final : public Singleton<LoginPanelControl> {
public:
    static constexpr const char* kRememberKey = "RememberMeToggle";
    static constexpr const char* kEmailKey = "LoginEmail";
    static constexpr const char* kPasswordEntry = "LoginPassword";  // in the credential store

    void SetupLoginPanel();
    Task<> TryAutoLogin();
    void EnableLoginPanel() { ShowForm(true); }
    void EnableRegisterPanel() { ShowForm(false); }
    void Login();
    void Register();
    // Logs in to the account that has just been registered.
    void LoginAsRegistered();
    void ResetPassword();
    void ToggleRememberMe();
    void LoadRememberMe();
    void Logout();
    Task<> LoginViaCloudWallet();
    void OnCompleteLogin(const std::string& account);
    void DisplayErrorMessage(std::string msg, bool login) { Display(std::move(msg), login, {1, 0, 0, 1}); }
    void DisplaySuccessMessage(std::string msg, bool login) { Display(std::move(msg), login, {0, 1, 0, 1}); }

    Object* loginPanel = nullptr;
    Object* registerPanel = nullptr;
    TextField* loginID = nullptr;
    TextField* loginPassword = nullptr;
    TextField* registerID = nullptr;
    TextField* registerPassword = nullptr;
    Text* loginError = nullptr;
    Text* registerError = nullptr;
    PasswordValidator* passwordValidator = nullptr;
    Toggle* rememberMeToggleUI = nullptr;
    AudioSource* errorSound = nullptr;
    Object* waitCover = nullptr;  // over the forms, while an answer is awaited
    // One of these two is shown: the second after a registration.
    Object* registerButton = nullptr;
    Object* continueButton = nullptr;
    bool rememberMeToggleBool = false;

private:
    void OnWake() override;
    void OnStart() override;

    void ShowForm(bool login);
    void OfferLogin(bool registered);
    void ShowMessage(const LoginMessage& message);
    void Display(std::string msg, bool login, Color colour);
    void Close();
    // False when an answer is awaited already.
    bool BeginWait();

    // Counts the player's own attempts: a remembered password that is read late must not cut in.
    int attempts = 0;
};

}  // namespace Quorvane::Vantrel
