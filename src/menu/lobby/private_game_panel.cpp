/*
 * Hosts or joins a private session under the typed code, once the code is known not to be empty,
 * and puts the network manager's result into the error text.
 */
#include "menu/lobby/private_game_panel.h"

#include "menu/lobby/lobby_network_manager.h"
#include "session/network_runner_helpers.h"

namespace Quorvane::Vantrel {

void PrivateGamePanel::CreateServer() {
    if (!CheckCode()) return;
    LobbyNetworkManager::instance()->HostGame(Code(), true, std::bind_front(&PrivateGamePanel::ShowResult, this));
}

void PrivateGamePanel::JoinServer() {
    if (!CheckCode()) return;
    LobbyNetworkManager::instance()->JoinGame(Code(), true, std::bind_front(&PrivateGamePanel::ShowResult, this));
}

void PrivateGamePanel::OnEnable() {
    // Each time the panel is enabled, a fresh random code replaces whatever was typed before.
    nameInputField->inputField->SetText(NetworkRunnerHelpers::GetRandomRoomID());
    errorText->text.clear();
}

bool PrivateGamePanel::CheckCode() const {
    errorText->text = Code().empty() ? "Server name cannot be empty" : "";
    return !Code().empty();
}

void PrivateGamePanel::ShowResult(const std::string& result) const {
    // Any failure other than a missing session writes nothing here, so the line stays as
    // CheckCode() left it.
    if (LobbyNetworkManager::FoundNoSession(result)) {
        errorText->text = fmt::format("No open game has the code {}.", Code());
    } else if (!LobbyNetworkManager::HasFailed(result)) {
        errorText->text = result;
    }
}

}  // namespace Quorvane::Vantrel
