#pragma once

#include <optional>

#include "engine/scene/app.h"
#include "net/runner_signals.h"

namespace Quorvane {

// Loads a session's scene for a runner. Derive from it to do more, such as fading out first.
class NetworkSceneManager : public Component {
public:
    // False when there is no such scene.
    virtual bool Load(int buildIndex) { return App::Current().scenes.Load(buildIndex); }
};

// A session to join. All but the name only matter if it has to be created.
struct StartArgs {
    SessionMode gameMode{};
    std::string sessionName;  // empty: any open, visible session with these properties
    std::string lobbyName;
    int playerCount = 32;
    std::optional<int> scene;  // a build index
    SessionProperties sessionProperties;
    bool isOpen = true;
    bool isVisible = true;
    MatchmakingMode matchmakingMode{};
    bool enableClientSessionCreation = true;
    std::string connectionToken;
    std::optional<AppSettings> appSettings;  // none: the device's
    Handle<NetworkSceneManager> sceneManager;

    // To return to a session, with the connection token that it was joined with. Its scene stays loaded.
    std::optional<HostMigrationToken> hostMigrationToken;
    std::function<void(NetworkRunner&)> hostMigrationResume;
};

struct StartResult {
    ShutdownReason shutdownReason = ShutdownReason::Ok;

    bool Ok() const { return shutdownReason == ShutdownReason::Ok; }
    std::string_view ErrorMessage() const { return Explain(shutdownReason); }
};

}  // namespace Quorvane
