#include "session/network_events_handler.h"

#include "session/network_host_migration.h"
#include "session/network_runner_handler.h"

namespace Quorvane::Vantrel {

void NetworkEventsHandler::OnEnable() {
    networkRunnerEvents = GetObject().Get<NetworkRunnerEvents>();
    networkRunnerEvents->onSessionListUpdated.Connect(this, &NetworkEventsHandler::KeepSessionList);
    networkRunnerEvents->onHostMigration.Connect(this, &NetworkEventsHandler::Migrate);
    networkRunnerEvents->onPlayerLeft.Connect(this, &NetworkEventsHandler::DespawnLeaver);
}

void NetworkEventsHandler::OnDisable() {
    if (!networkRunnerEvents) return;
    networkRunnerEvents->onSessionListUpdated.Disconnect(this);
    networkRunnerEvents->onHostMigration.Disconnect(this);
    networkRunnerEvents->onPlayerLeft.Disconnect(this);
}

void NetworkEventsHandler::KeepSessionList(NetworkRunner&, const std::vector<SessionInfo>& sessions) {
    sessionList = sessions;
    onSessionListUpdated.Emit(sessionList);
}

// This counts only where the object is owned. Elsewhere it goes once every listener has heard of the leaving.
void NetworkEventsHandler::DespawnLeaver(NetworkRunner& runner, PlayerRef player) {
    if (NetworkObject* object = runner.GetPlayerObject(player)) object->Despawn();
}

// The hub lives on to keep its subscribers, so only the rest of the old runner's object is destroyed.
void NetworkEventsHandler::Migrate(NetworkRunner&, const HostMigrationToken& token) {
    const NetworkRunnerHandler* handler = NetworkRunnerHandler::instance();
    if (!handler || !handler->networkRunner) return;
    auto* migration = App::Current().scenes.FindComponent<NetworkHostMigration>();
    handler->networkRunner->Shutdown(ShutdownReason::HostMigration, !migration);
    if (!migration) return;
    Destroy();
    migration->StartHostMigration(*handler->networkRunner, handler->runnerTemplate, token, *networkRunnerEvents);
}

}  // namespace Quorvane::Vantrel
