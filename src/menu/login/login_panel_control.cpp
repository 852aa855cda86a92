/*
 * Takes what the player enters in the login and registration forms, checks it, passes it to the
 * account manager, and shows the answers that come back through the profile hooks. Requests from
 * the forms pass through BeginWait(), which raises the wait cover and turns down a second request
 * until Display() or Close() lowers it. With "remember me" on, the email is kept in the
 * preferences and the password in the credential store, from where the next start can log in
 * unasked.
 */
#include "menu/login/login_panel_control.h"

#include "base/text.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "menu/shop/cloud_wallet_control.h"
#include "profile/account/playfab_manager.h"
#include "profile/profile_hooks.h"
#include "profile/save/save_manager.h"
#include "wallet/stores/application_settings.h"
#include "wallet/stores/session.h"
#include "wallet/wax/tallowgrin_runtime.h"

namespace Quorvane::Vantrel {
namespace {

using Samples::TallowgrinWallet::Scripts::Session;

constexpr std::size_t kShortestPassword = 6;

bool IsRemembering() {
    return Service<Preferences>().GetInt(LoginPanelControl::kRememberKey) == 1;
}

void Remember(const std::string& email, const std::string& password) {
    Service<Preferences>().SetString(LoginPanelControl::kEmailKey, email);
    Service<CredentialStore>().Write(LoginPanelControl::kPasswordEntry, password);
}

void ForgetCredentials() {
    Service<Preferences>().SetString(LoginPanelControl::kEmailKey, "");
    Service<CredentialStore>().Erase(LoginPanelControl::kPasswordEntry);
}

}  // namespace

void LoginPanelControl::SetupLoginPanel() {
    PlayfabManager& account = *PlayfabManager::Instance();
    // With a login still in force there is nothing to ask, so the panel closes and the game is set
    // up directly.
    if (account.loggedIn) {
        Close();
        return account.InitialiseGame();
    }
    GetObject().SetActive(true);
    // Has to come before any message, because ShowForm() hides both message lines.
    EnableLoginPanel();
    // A login that ended without the player's asking is not taken up again behind the player's back.
    if (account.logoutReason.empty()) {
        TryAutoLogin();
    } else {
        // Taking the reason out empties it, so it is shown once and the next setup may log in
        // automatically again.
        DisplayErrorMessage(std::exchange(account.logoutReason, ""), true);
    }
}

Task<> LoginPanelControl::TryAutoLogin() {
    const std::string email = Service<Preferences>().GetString(kEmailKey);
    if (!IsRemembering() || email.empty()) co_return;
    loginID->SetText(email);
    // Remembered across the wait below. If it is 0 here and the player taps the login button
    // during the read, it becomes 1 and the stored password is dropped.
    const int attemptsBefore = attempts;
    const std::string password = co_await Service<CredentialStore>().Read(kPasswordEntry);
    // BeginWait() stands last because it raises the cover: with no password, or after an attempt
    // by the player, it is not reached.
    if (password.empty() || attempts != attemptsBefore || !BeginWait()) co_return;
    // Should it be refused for now, a tap on the button tries again.
    loginPassword->SetText(password);
    PlayfabManager::Instance()->Login(email, password);
}

void LoginPanelControl::Login() {
    if (!BeginWait()) return;
    const std::string email = loginID->GetText(), password = loginPassword->GetText();
    // With remembering off, a login also erases the credentials that an earlier one left behind.
    IsRemembering() ? Remember(email, password) : ForgetCredentials();
    PlayfabManager::Instance()->Login(email, password);
}

void LoginPanelControl::Register() {
    const std::string email = registerID->GetText(), password = registerPassword->GetText();
    // Five characters are refused and six pass. All checks come before BeginWait(), so a form
    // refused here does not raise the cover.
    if (CharacterCount(password) < kShortestPassword) return DisplayErrorMessage("PASSWORD TOO SHORT", false);
    if (!passwordValidator->ValidatePassword(password))
        return DisplayErrorMessage("Password contains invalid characters", false);
    if (!passwordValidator->IsEmailValid(email)) return DisplayErrorMessage("Email contains invalid characters", false);
    if (BeginWait()) PlayfabManager::Instance()->Register(email, password);
}

// Goes through the login form, since Login() reads its fields from there and applies the "remember
// me" choice to them.
void LoginPanelControl::LoginAsRegistered() {
    loginID->SetText(registerID->GetText());
    loginPassword->SetText(registerPassword->GetText());
    EnableLoginPanel();
    Login();
}

void LoginPanelControl::ResetPassword() {
    // The address is taken from the login form, whose email field serves both purposes.
    if (BeginWait()) PlayfabManager::Instance()->PasswordReset(loginID->GetText());
}

void LoginPanelControl::ToggleRememberMe() {
    // The flag is flipped, not read from the control, so it must agree with the control
    // beforehand. LoadRememberMe() sees to that.
    rememberMeToggleBool = !rememberMeToggleBool;
    rememberMeToggleUI->SetOn(rememberMeToggleBool, false);
    LogInfo("{}", rememberMeToggleBool);
    Service<Preferences>().SetInt(kRememberKey, rememberMeToggleBool);
    Service<Preferences>().Save();
}

void LoginPanelControl::LoadRememberMe() {
    rememberMeToggleBool = IsRemembering();
    rememberMeToggleUI->SetOn(rememberMeToggleBool, false);
}

void LoginPanelControl::Logout() {
    // Cleared before LoadRememberMe(), which sets both the flag and the control from this key.
    Service<Preferences>().SetInt(kRememberKey, 0);
    ForgetCredentials();
    LoadRememberMe();
    PlayfabManager::Instance()->Logout(false);
    LiveProfile().SaveCloudWalletID({});
    Session::Delete();
}

Task<> LoginPanelControl::LoginViaCloudWallet() {
    // The cover is not raised until the wallet has answered, so the attempt is counted by hand.
    // That stops a remembered password still being read from starting its own login.
    ++attempts;
    Session::UserAccount() = co_await Wax::TallowgrinRuntime::Instance()->tallowgrin->Authenticate(
        ApplicationSettings::TokenSettings()->DistinctContracts());
    OnCompleteLogin(Session::UserAccount()->userAccount);
}

void LoginPanelControl::OnCompleteLogin(const std::string& account) {
    LogError("Logged In Account Data: {}", account);
    CloudWalletControl::Instance()->CloudWalletLoggedIn = true;
    // The result is not used: the login goes ahead even if the cover is already up.
    BeginWait();
    PlayfabManager::Instance()->LoginWithCustomID(account);
}

void LoginPanelControl::OnWake() {
    BecomeInstance();
    auto& hooks = Service<ProfileHooks>();
    hooks.onLoginMessage.Connect(this, &LoginPanelControl::ShowMessage);
    hooks.onHideLoginPanel.Connect(this, &LoginPanelControl::Close);
    hooks.onSetupLoginPanel.Connect(this, &LoginPanelControl::SetupLoginPanel);
    // No page comes with this signal, so the message goes to whichever form is visible.
    hooks.onLoginAbandoned.Connect(
        this, [this] { DisplayErrorMessage("Something went wrong. Please try again.", loginPanel->IsActive()); });
    // Once either field is edited it may no longer name the account just registered, so the
    // register button returns in place of the one that logs in.
    for (TextField* field : {registerID, registerPassword})
        field->onValueChanged.Connect(this, [this](const std::string&) { OfferLogin(false); });
}

void LoginPanelControl::OnStart() {
    SetupLoginPanel();
    ApplicationSettings::Setup();
    Session::Setup();
}

void LoginPanelControl::ShowForm(bool login) {
    loginPanel->SetActive(login);
    registerPanel->SetActive(!login);
    for (const Text* line : {loginError, registerError}) line->GetObject().SetActive(false);
    OfferLogin(false);
}

void LoginPanelControl::OfferLogin(bool registered) {
    registerButton->SetActive(!registered);
    continueButton->SetActive(registered);
}

void LoginPanelControl::ShowMessage(const LoginMessage& message) {
    const bool login = message.page == LoginMessage::Page::Login;
    message.isSuccess ? DisplaySuccessMessage(message.text, login) : DisplayErrorMessage(message.text, login);
    // Only a success on the registration page offers the direct login. An error there, or any
    // message on the login page, brings back the register button.
    OfferLogin(!login && message.isSuccess);
}

void LoginPanelControl::Display(std::string msg, bool login, Color colour) {
    // Lowering the cover also ends the wait, so BeginWait() accepts the next attempt.
    waitCover->SetActive(false);
    errorSound->Play();
    // Both lines take the colour, but only the one on the addressed form gets the text and is
    // shown.
    loginError->color = registerError->color = colour;
    Text& line = *(login ? loginError : registerError);
    line.text = std::move(msg);
    line.GetObject().SetActive(true);
    Utilities::UI::Bump(line.GetObject(), 0.08f);
}

// Whoever picks the device up after a logout finds no password in the forms.
void LoginPanelControl::Close() {
    // The email in the login form is left in place.
    for (TextField* field : {loginPassword, registerID, registerPassword}) field->SetText("");
    waitCover->SetActive(false);
    GetObject().SetActive(false);
}

bool LoginPanelControl::BeginWait() {
    // The cover itself is the record of a request under way; no separate flag has to be kept in
    // step with it.
    if (waitCover->IsActive()) return false;
    ++attempts;
    waitCover->SetActive(true);
    return true;
}

}  // namespace Quorvane::Vantrel
