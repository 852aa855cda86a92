/*
 * Keeps the chosen game mode and copies it into the session parameters that the runner handler
 * holds. Waking up fills the mode lists and selects the starting mode, and later selections take
 * the same way through OnGameSelected. Apart from that, it listens to a runner's shutdown signal
 * and passes unexpected ends on to the session hooks as a message.
 */
#include "session/vantrel_game_manager.h"

#include "base/enum_names.h"
#include "engine/platform/screen.h"
#include "session/network_runner_handler.h"
#include "session/session_hooks.h"

namespace Quorvane::Vantrel {
namespace {

// Leaving is no loss, and a host migration goes on with a new runner, whose own end is reported.
void ReportShutdown(NetworkRunner&, ShutdownReason reason) {
    if (reason == ShutdownReason::Ok || reason == ShutdownReason::HostMigration) return;
    Service<SessionHooks>().shutdownReason.Emit(
        fmt::format("Network connection to the room lost\n{}", EnumName(reason)));
}

}  // namespace

void VantrelGameManager::OnWake() {
    if (!BecomeLastingInstance()) return;
    Service<Screen>().keepAwake = true;
    for (const GameName mode : EnumValues<GameName>()) gamesList.emplace_back(EnumName(mode));
    // Has to be filled before the selection below, because OnGameSelected indexes it with at(),
    // which throws on an empty list.
    gameModeSceneFields = GameModeDataSO::Get().gameScenes;
    SelectGame(GameModeDataSO::Get().startingMode);
}

void VantrelGameManager::SelectGame(GameName gameName) {
    gameSelected = gameName;
    OnGameSelected();
}

void VantrelGameManager::SelectGame(std::string_view text) {
    SelectGame(ParseEnum<GameName>(text).value_or(GameName::Jungle_1v1));
}

void VantrelGameManager::OnGameSelected() const {
    NetworkRunnerHandler* handler = NetworkRunnerHandler::instance();
    // Without a handler the choice stays in `gameSelected` alone, until a later call finds one.
    if (!handler) return;
    handler->networkSessionData.AddSessionProperty("game", std::string(EnumName(gameSelected)));
    // The mode's value is the index, so the scenes must be listed in the order of the enum.
    handler->networkSessionData.SetGameScene(gameModeSceneFields.at(static_cast<std::size_t>(gameSelected)));
}

void VantrelGameManager::InitNetworkRunner(NetworkRunner& networkRunner) {
    networkRunnerEvents = networkRunner.GetObject().Get<NetworkRunnerEvents>();
    if (networkRunnerEvents) networkRunnerEvents->onShutdown.Connect(this, ReportShutdown);
}

void VantrelGameManager::RemoveNetworkRunner() {
    if (networkRunnerEvents) networkRunnerEvents->onShutdown.Disconnect(this);
}

}  // namespace Quorvane::Vantrel
