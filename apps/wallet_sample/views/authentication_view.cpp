/*
 * Builds the login panel and takes the user from there to the profile. Build creates the buttons,
 * OnStart connects them, and LogIn authenticates with the token contracts from the settings,
 * stores the account in the session and asks UIManager for the profile view. The token settings
 * open as a popup over this view.
 */
#include "wallet_sample/views/authentication_view.h"

#include "wallet/stores/application_settings.h"
#include "wallet/stores/session.h"
#include "wallet/wax/tallowgrin_runtime.h"
#include "wallet_sample/popups/alert_popup.h"
#include "wallet_sample/popups/token_settings_popup.h"
#include "wallet_sample/ui/sample_style.h"
#include "wallet_sample/ui/ui_manager.h"
#include "wallet_sample/views/profile_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View {

void AuthenticationView::Build() {
    Object& panel = AddPanel(GetObject(), "Welcome", Sized(860, kFit));
    mainContainer = &BoxOf(panel);
    panel.Add<LineLayout>(LineLayout::kColumn, Space::kM, Insets::All(Space::kXL));
    panel.Add<Entrance>();
    AddPicture(panel, "Emblem", "icons/wallet_emblem.svg", Sized(200, 200));
    AddText(panel, "Title", "Tallowgrin Wallet", kTitleText.OfSize(84));
    AddText(panel, "Hint", "Log in to see your tokens and NFTs, and to send them to other accounts.",
            kBodyText.In(Palette::kMuted).Wrapped());
    AddBox(panel, "Gap", Sized(0, 0));
    authButton = AddButton(panel, "Log in", "Log in with cloud wallet", ButtonKind::Primary).button;
    tokenSettingsButton = AddButton(panel, "Token settings", "Token contracts", ButtonKind::Secondary).button;
}

void AuthenticationView::OnStart() {
    authButton->onClick.Connect(this, [this] { LogIn(); });
    // The handler uses nothing of this view, so it is connected without an owner.
    tokenSettingsButton->onClick.Connect([] { UIManager::Instance()->ShowPopup<Popup::TokenSettingsPopup>(); });
}

// The click handler drops the task, so errors have to be caught here to reach the user. After a
// failure this view stays open and the button can be pressed again.
Task<> AuthenticationView::LogIn() try {
    Wax::Tallowgrin& wallet = *Wax::TallowgrinRuntime::Instance()->tallowgrin;
    // The account must be stored before the profile opens, as ProfileView reads it in Initialize.
    // If Authenticate throws, the stored account is not replaced.
    Session::UserAccount() = co_await wallet.Authenticate(ApplicationSettings::TokenSettings()->DistinctContracts());
    // Closes this view, so nothing after it may use the members.
    UIManager::Instance()->ShowView<ProfileView>();
} catch (const std::exception& error) {
    Popup::AlertPopup::Show("Failed to Authenticate", error.what());
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::View
