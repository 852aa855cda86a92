/*
 * Keeps the rows of public sessions in step with the lobby. Following the lobby spawns a new
 * network runner, connects to the session list of its events handler and draws the list that is
 * already there; later updates redraw it through the same ShowList(). When hosting or joining
 * fails, a routine waits and then follows the lobby anew.
 */
#include "menu/lobby/public_game_panel.h"

#include "menu/lobby/lobby_network_manager.h"
#include "menu/lobby/session_info_list_widget.h"
#include "session/network_runner_helpers.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

void PublicGamePanel::RefreshList() {
    LogError("Refresh List");
    FollowLobby("Netwrok Runenner is Null");
}

void PublicGamePanel::CreateSession() {
    const auto report = [this](const std::string& result) {
        if (!LobbyNetworkManager::HasFailed(result)) return void(errorText->text = result);
        StartRoutine(RefrenshListAfterTime());
    };
    LobbyNetworkManager::instance()->HostGame(NetworkRunnerHelpers::GetRandomRoomID(), false, report);
}

void PublicGamePanel::OnEnable() {
    // The region is followed before the runner is spawned. RefreshList() skips this step and only
    // replaces the runner.
    LobbyNetworkManager::instance()->FollowRegion();
    FollowLobby("Netwrok Runenr is Null");
}

void PublicGamePanel::OnFrame() {
    const NetworkRunner* runner = NetworkRunnerHandler::instance()->networkRunner;
    adviceText->text = runner ? "Create one, and other players will find it here."
                              : "The game server does not answer. Refresh to try again.";
    // Without a runner no update comes to clear old rows, so they are dropped here. Looking for a
    // row first keeps an empty list from being rebuilt on every frame.
    if (!runner && sessionInfoContainer->GetInChildren<SessionInfoListWidget>()) ShowList({});
}

void PublicGamePanel::FollowLobby(const char* missingRunnerTrace) {
    NetworkRunnerHandler& handler = *NetworkRunnerHandler::instance();
    // A missing or dead runner is only logged, because the next line spawns a new one either way.
    if (!handler.networkRunner || !handler.networkRunner->IsAlive()) LogError("{}", missingRunnerTrace);
    handler.SpawnNewNetworkRunner();
    // Must run before `lobby` is reassigned: it disconnects from whatever the handle still points
    // to, and the old source could not be reached afterwards.
    Unsubscribe();
    lobby = handler.networkRunner->GetObject().Get<NetworkEventsHandler>();
    lobby->onSessionListUpdated.Connect(this, &PublicGamePanel::ShowList);
    ShowList(lobby->sessionList);
}

void PublicGamePanel::Unsubscribe() {
    if (lobby) lobby->onSessionListUpdated.Disconnect(this);
}

void PublicGamePanel::ShowList(const std::vector<SessionInfo>& list) {
    // Set for every list, but the line sits inside emptyNote, which is hidden as soon as there is
    // one session.
    errorText->text = "No game session found";
    emptyNote->SetActive(list.empty());
    const auto buildRow = [this](Object& row) {
        SessionInfoListWidget::Build(row);
        row.Get<SessionInfoListWidget>()->OnJoinSession.Connect(
            this, &PublicGamePanel::AddedSessionInfoListUIItem_OnJoinSession);
    };
    // The row count has to match the list before the loop below, which pairs child and session by
    // index: with three sessions, children 0 to 2 are filled.
    NetworkRunnerHelpers::ResizeContainer(*sessionInfoContainer, static_cast<int>(list.size()), {"Session", buildRow});
    for (std::size_t index = 0; index < list.size(); ++index)
        sessionInfoContainer->Children()[index]->Get<SessionInfoListWidget>()->SetInformation(list[index]);
    // With somebody waiting, joining is the better choice.
    const bool anyOpen = std::ranges::any_of(list, &SessionInfo::CanBeJoined);
    Restyle(*createSessionButton, anyOpen ? ButtonKind::Secondary : ButtonKind::Primary);
}

void PublicGamePanel::AddedSessionInfoListUIItem_OnJoinSession(const SessionInfo& info) {
    LobbyNetworkManager::instance()->HostGame(info.name, false, [this](const std::string& result) {
        if (LobbyNetworkManager::HasFailed(result)) {
            LogError("Joining Session Failed");
            StartRoutine(RefrenshListAfterTime());
        } else {
            LogError("Session Joined Successfully");
            errorText->text = result;
        }
    });
}

Routine PublicGamePanel::RefrenshListAfterTime() {
    // Waits as long as the lobby manager's own failure time before the list is followed again.
    co_await Seconds(LobbyNetworkManager::kFailureSeconds);
    RefreshList();
}

}  // namespace Quorvane::Vantrel
