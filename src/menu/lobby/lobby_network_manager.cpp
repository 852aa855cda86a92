#include "menu/lobby/lobby_network_manager.h"

#include "base/enum_names.h"
#include "base/text.h"
#include "catalog/modes/game_mode_data.h"
#include "kit/messages/message_lines.h"
#include "menu/lobby/listed_modes.h"
#include "menu/lobby/lobby_ui_controller.h"
#include "menu/lobby/public_game_panel.h"
#include "session/vantrel_game_manager.h"

namespace Quorvane::Vantrel {
namespace {

constexpr std::string_view kFailurePrefix = "failed - ";

NetworkRunnerHandler& Handler() {
    return *NetworkRunnerHandler::instance();
}

void ShowOverlay(bool shown) {
    if (const auto* screens = LobbyUIController::instance()) screens->ShowLoadingUI(shown);
}

// An earlier start that failed may have left another mode's key behind. A room that listed as many seats as the relay
// has would never fill.
void DescribeMode(NetworkSessionData& data, GameName selected) {
    data.playerCount = GameModeDataSO::Get().RoomSize(selected);
    for (const ListedMode& listed : kListedModes) {
        data.sessionProperties.erase(listed.key);
        if (listed.mode == selected) data.AddSessionProperty(listed.key, 1);
    }
}

// Everybody must play by the rules of the session, whatever they had selected.
void AdoptSessionMode(NetworkRunner& runner) {
    if (const auto mode = NamedMode(runner.Session().properties)) VantrelGameManager::instance()->SelectGame(*mode);
}

}  // namespace

bool LobbyNetworkManager::HasFailed(std::string_view result) {
    return Contains(result, "failed");
}

bool LobbyNetworkManager::FoundNoSession(std::string_view result) {
    return HasFailed(result) && Contains(result, Explain(ShutdownReason::SessionNotFound));
}

void LobbyNetworkManager::HostGame(std::string sessionName, bool isPrivate, Result result) {
    if (starting) return;
    NetworkSessionData& data = Handler().networkSessionData;
    DescribeMode(data, VantrelGameManager::instance()->gameSelected);
    data.enableClientSessionCreation = true;
    Start(std::move(sessionName), isPrivate, std::move(result));
}

// A code that no open session has is refused, rather than made into a new and empty room that nobody else will find.
void LobbyNetworkManager::JoinGame(std::string sessionName, bool isPrivate, Result result) {
    if (starting) return;
    Handler().networkSessionData.enableClientSessionCreation = false;
    Start(std::move(sessionName), isPrivate, std::move(result));
}

void LobbyNetworkManager::Start(std::string sessionName, bool isPrivate, Result result) {
    starting = true;
    NetworkRunnerHandler& handler = Handler();
    handler.networkSessionData.sessionName = std::move(sessionName);
    handler.networkSessionData.isVisible = !isPrivate;
    ShowOverlay(true);
    // A connection that has failed takes its runner with it.
    handler.SpawnNetworkRunner();
    handler.networkRunner->onSceneLoadStart.Disconnect(this);
    handler.networkRunner->onSceneLoadStart.Connect(this, AdoptSessionMode);
    handler.CreateJoinSession([self = Handle<LobbyNetworkManager>(this), result](const std::string& outcome) {
        if (!self || !self->IsAlive()) return;
        self->OnStartEnded(outcome);
        if (result) result(outcome);
    });
}

void LobbyNetworkManager::FollowRegion() {
    NetworkRunnerHandler& handler = Handler();
    if (lobbyRegion == handler.networkSessionData.region) return;
    lobbyRegion = handler.networkSessionData.region;
    handler.ShutdownRunner();
}

void LobbyNetworkManager::OnEnable() {
    ShowOverlay(true);
    Handler().SpawnNetworkRunner([self = Handle<LobbyNetworkManager>(this)](const std::string&) {
        if (!self || self->starting) return;
        ShowOverlay(false);
        if (auto* panel = PublicGamePanel::instance(); panel && panel->IsRunning()) panel->RefreshList();
    });
}

// Only a join by code can find no session, and its panel says so in its own words.
void LobbyNetworkManager::OnStartEnded(const std::string& outcome) {
    if (!HasFailed(outcome)) return;
    After(kFailureSeconds, [this, outcome] {
        starting = false;
        ShowOverlay(false);
        if (!FoundNoSession(outcome))
            WarningText::instance()->DisplayWarningTextLonger(outcome.substr(kFailurePrefix.size()));
    });
}

}  // namespace Quorvane::Vantrel
