/*
 * Shows a message with a close button and, if an action is given, a second button that runs it.
 * Show and Offer pack the texts into arguments and hand them to the UIManager; Initialize copies
 * these into the popup, and a press then settles the task behind AwaitResult.
 */
#include "wallet_sample/popups/alert_popup.h"

#include "base/log.h"
#include "wallet_sample/ui/sample_style.h"
#include "wallet_sample/ui/ui_extensions.h"
#include "wallet_sample/ui/ui_manager.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup {

void AlertPopup::Show(std::string title, std::string message) {
    // A null function leaves the action empty, and Initialize then hides the action button.
    Offer(std::move(title), std::move(message), {}, nullptr);
}

void AlertPopup::Offer(std::string title, std::string message, std::string button, std::function<void()> action) {
    InitializationArgs args(std::move(title), std::move(message));
    args.actionButtonText = std::move(button);
    args.closeAfterAction = true;
    args.action = std::move(action);
    UIManager::Instance()->ShowPopup<AlertPopup>(args);
}

void AlertPopup::Build() {
    const PopupParts popup = AddPopup(GetObject(), "");
    titleText = &popup.title;
    closeButton = &popup.closeButton;
    messageText = &AddText(popup.body, "Message", "", kBodyText.Left().Wrapped());
    const UIButton& action = AddButton(popup.body, "Action", "", ButtonKind::Primary);
    actionButton = action.button;
    actionButtonText = action.caption;
}

void AlertPopup::Initialize(const Abstraction::IInitializationArgs* args) {
    // Kept as a copy, because Act needs the action after Offer's local arguments are gone. If the
    // cast gives nothing, the previous ones stay.
    if (const auto* given = Tools::UIExtensions::CastTo<InitializationArgs>(args)) initializationArgs = *given;
    titleText->text = initializationArgs.title;
    messageText->text = initializationArgs.message;
    actionButtonText->text = initializationArgs.actionButtonText;
    actionButton->GetObject().SetActive(initializationArgs.action != nullptr);
    LogInfo("Alert: {}: {}", titleText->text, messageText->text);
}

void AlertPopup::OnStart() {
    closeButton->onClick.Connect(this, &AlertPopup::Dismiss);
    actionButton->onClick.Connect(this, &AlertPopup::Act);
}

void AlertPopup::Dismiss() {
    tcs.SetResult(Result::Close);
    UIManager::Instance()->ClosePopup();
}

void AlertPopup::Act() {
    // Runs ahead of the result, so whoever awaits the task finds the action already carried out.
    if (initializationArgs.action) initializationArgs.action();
    tcs.SetResult(Result::Action);
    // Otherwise the popup stays open and the action can be pressed again.
    if (initializationArgs.closeAfterAction) UIManager::Instance()->ClosePopup();
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Popup
