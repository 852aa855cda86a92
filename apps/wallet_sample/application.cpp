/*
 * Builds the wallet sample's scene and picks its first view. Install registers and loads the
 * scene, BuildScene assembles it, and OnStart sets up the stores, shows the profile or the login
 * view, and arranges for both stores to be saved on quit.
 */
#include "wallet_sample/application.h"

#include "kit/kit_services.h"
#include "wallet/stores/application_settings.h"
#include "wallet/stores/session.h"
#include "wallet/wax/tallowgrin_runtime.h"
#include "wallet_sample/ui/sample_style.h"
#include "wallet_sample/ui/ui_manager.h"
#include "wallet_sample/views/authentication_view.h"
#include "wallet_sample/views/profile_view.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts {
namespace {

void BuildScene(Object& root) {
    Utilities::UI::AddKitServices(root);
    root.AddChild("Wallet").Add<Wax::TallowgrinRuntime>();

    Object& canvas = AddBox(root, "Canvas");
    canvas.Add<Canvas>();
    UI::AddBackdrop(canvas);
    auto& manager = canvas.Add<UI::UIManager>();
    manager.viewContainer = &AddBox(canvas, "Views");
    manager.popupContainer = &AddBox(canvas, "Popups");

    // OnStart reaches for UIManager::Instance, so the manager and its containers are set up before
    // this component is added.
    root.AddChild("Application").Add<Application>();
}

}  // namespace

void Application::Install() {
    App::Current().scenes.Register({"Sample", 0, BuildScene});
    App::Current().scenes.Load("Sample");
}

void Application::OnStart() {
    ApplicationSettings::Setup();
    Session::Setup();
    // Asked only after Session::Setup, on which the answer depends.
    if (Session::HasUserAccount()) {
        UI::UIManager::Instance()->ShowView<UI::View::ProfileView>();
    } else {
        UI::UIManager::Instance()->ShowView<UI::View::AuthenticationView>();
    }
    App::Current().onQuit.Connect(this, [] {
        Session::Save();
        ApplicationSettings::Save();
    });
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts
