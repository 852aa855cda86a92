/*
 * Shows at most one of three lobby panels by hiding them all before raising the wanted one, and
 * lets a session hook switch the loading overlay.
 */
#include "menu/lobby/lobby_ui_controller.h"

#include "session/session_hooks.h"

namespace Quorvane::Vantrel {

void LobbyUIController::ShowPanel(Object* panel) const {
    DisableAll();
    if (panel) panel->SetActive(true);
}

void LobbyUIController::DisableAll() const {
    for (Object* panel : {menuPanel, publicPanel, privatePanel}) panel->SetActive(false);
}

void LobbyUIController::OnWake() {
    BecomeInstance();
    Service<SessionHooks>().showLoadingUI.Connect(this, &LobbyUIController::ShowLoadingUI);
}

void LoadingScreen::EnableLoadingScreenForTime() {
    constexpr float kSeconds = 2;
    // A call while the overlay is up does nothing, so the pending two-second hide is neither
    // restarted nor doubled.
    if (GetObject().IsActive()) return;
    GetObject().SetActive(true);
    After(kSeconds, [this] { GetObject().SetActive(false); });
}

}  // namespace Quorvane::Vantrel
