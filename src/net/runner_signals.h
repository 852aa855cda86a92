#pragma once

#include "base/signal.h"
#include "net/app_settings.h"
#include "relay/ids.h"
#include "relay/session_info.h"

namespace Quorvane {

class NetworkObject;
class NetworkRunner;

// In a shared session every peer runs its own objects, and a relay passes the messages on.
enum class SessionMode { Shared };

// What a new runner needs to find its way back into a session.
struct HostMigrationToken {
    SessionMode gameMode{};
    RelayEntry relay;
    std::string sessionName;
};

// Put to the master when a player joins. One who is refused loses the connection.
struct ConnectRequest {
    PlayerRef player;
    bool isRefused = false;
};

// What the local player does in one tick. It stays on the device, which owns the objects that it moves.
struct NetworkInput {
    std::string bytes;  // empty: none was given
};

// Everything that a runner reports.
struct RunnerSignals {
    template <class... Args>
    using Event = Signal<NetworkRunner&, Args...>;

    Event<> onConnectedToServer;
    Event<ShutdownReason> onConnectFailed;
    Event<ConnectRequest&, const std::string& /* token */> onConnectRequest;
    Event<const std::map<std::string, std::string>&> onCustomAuthenticationResponse;
    Event<ShutdownReason> onDisconnectedFromServer;
    Event<const HostMigrationToken&> onHostMigration;
    Event<NetworkInput&> onInput;
    Event<PlayerRef, NetworkInput&> onInputMissing;
    // A map is small, so all of it is every player's area of interest: objects enter and leave as they spawn and go.
    Event<NetworkObject&, PlayerRef> onObjectEnterAOI;
    Event<NetworkObject&, PlayerRef> onObjectExitAOI;
    Event<PlayerRef> onPlayerJoined;  // also for the local player and those already there
    Event<PlayerRef> onPlayerLeft;    // the new master is in office, and the leaver's objects are still there
    Event<PlayerRef, int /* key */, float /* share */> onReliableDataProgress;
    Event<PlayerRef, int /* key */, const std::string&> onReliableDataReceived;
    Event<> onSceneLoadDone;
    Event<> onSceneLoadStart;
    Event<const std::vector<SessionInfo>&> onSessionListUpdated;
    Event<ShutdownReason> onShutdown;
    Event<const std::string&> onUserSimulationMessage;
};

}  // namespace Quorvane
