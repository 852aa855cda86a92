#pragma once

#include "session/network_runner_events.h"

namespace Quorvane::Vantrel {

// Sits beside the hub: keeps the lobby's list, clears away a leaver's object, and sets a host migration going.
class NetworkEventsHandler : public Component {
public:
    // A panel that opens later reads the list first and then subscribes.
    std::vector<SessionInfo> sessionList;
    Signal<const std::vector<SessionInfo>&> onSessionListUpdated;

    void OnEnable() override;
    void OnDisable() override;

private:
    void KeepSessionList(NetworkRunner&, const std::vector<SessionInfo>& sessions);
    void DespawnLeaver(NetworkRunner& runner, PlayerRef player);
    void Migrate(NetworkRunner&, const HostMigrationToken& token);

    Handle<NetworkRunnerEvents> networkRunnerEvents;
};

}  // namespace Quorvane::Vantrel
