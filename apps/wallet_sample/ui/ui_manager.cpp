/*
 * Creates views and popups from their C++ type and keeps track of the open ones. The public
 * templates pass a type_index to a table of factories; each factory builds an object in the right
 * container and initializes its component. A new view replaces the current one, while popups pile
 * up on a stack that is tidied only when ClosePopup runs.
 */
#include "wallet_sample/ui/ui_manager.h"

#include "engine/scene/app.h"
#include "wallet_sample/popups/alert_popup.h"
#include "wallet_sample/popups/token_settings_popup.h"
#include "wallet_sample/popups/transfer_nft_popup.h"
#include "wallet_sample/popups/transfer_token_popup.h"
#include "wallet_sample/views/authentication_view.h"
#include "wallet_sample/views/profile_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI {
namespace {

using Abstraction::AbstractView;

struct Cache {
    Handle<UIManager> manager;
};

template <class T>
AbstractView& Create(const std::string& basePath, Object& container, const UIManager::Args& args) {
    // Build runs as the object is made and Initialize after it, so Initialize can use the widgets.
    // Nothing may keep `args` beyond that call.
    const Template recipe{fmt::format("{}/{}", basePath, T::kName), [](Object& object) { object.Add<T>().Build(); }};
    AbstractView& view = *Instantiate(recipe, &container).Get<T>();
    view.Initialize(&args);
    return view;
}

}  // namespace

// Each key must be paired with the factory for the same class: the static_cast in ShowView and
// ShowPopup relies on it.
UIManager::UIManager()
    : views{{typeid(View::AuthenticationView), Create<View::AuthenticationView>},
            {typeid(View::ProfileView), Create<View::ProfileView>},
            {typeid(Popup::TransferNFTPopup), Create<Popup::TransferNFTPopup>},
            {typeid(Popup::TransferTokenPopup), Create<Popup::TransferTokenPopup>},
            {typeid(Popup::TokenSettingsPopup), Create<Popup::TokenSettingsPopup>},
            {typeid(Popup::AlertPopup), Create<Popup::AlertPopup>}} {}

UIManager* UIManager::Instance() {
    Handle<UIManager>& cached = Service<Cache>().manager;
    // Looks through the scenes the first time, and again once the handle has gone empty.
    if (!cached) cached = App::Current().scenes.FindComponent<UIManager>();
    return cached;
}

AbstractView& UIManager::ShowView(std::type_index type, const Args& args) {
    // The old view goes before the type is looked up, so an unknown type throws with no view open.
    CloseView();
    if (!views.contains(type)) throw std::runtime_error("View not found");
    currentView = views.at(type)(viewBasePath, *viewContainer, args);
    return *currentView;
}

AbstractView& UIManager::ShowPopup(std::type_index type, const Args& args) {
    if (!views.contains(type)) throw std::runtime_error("Popup not found");
    AbstractView& popup = views.at(type)(popupBasePath, *popupContainer, args);
    popupStack.emplace_back(popup);
    return popup;
}

void UIManager::CloseView() {
    // currentView is cleared before Close runs, so a nested CloseView finds nothing to close
    // twice.
    if (AbstractView* view = std::exchange(currentView, nullptr)) view->Close();
}

void UIManager::ClosePopup() {
    // Popups that closed themselves are still listed. With A below a closed B, B is dropped here
    // and A is the one that closes.
    std::erase_if(popupStack, [](const AbstractView* popup) { return !popup || !popup->IsAlive(); });
    if (popupStack.empty()) return;
    AbstractView& top = *popupStack.back();
    popupStack.pop_back();
    top.Close();
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI
