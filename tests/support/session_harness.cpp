/*
 * Puts devices through the game's own session code over the in-memory relay. AddPeer prepares a
 * device with its scenes, StartJoining hands a session request to its handler, and Join runs the
 * harness until that handler reports, which JoinPeers repeats for each peer.
 */
#include "support/session_harness.h"

#include "session/network_runner_handler.h"
#include "session/session_objects.h"
#include "session/vantrel_game_manager.h"

namespace Quorvane::Testing {

using namespace Vantrel;

Device& SessionHarness::AddPeer() {
    Device& peer = AddDevice();
    relay.Serve(peer);
    peer.With([&] {
        const GameModeDataSO& modes = GameModeDataSO::Get();
        const auto build = [this](Object& root) {
            AddMatchSessionObjects(root);
            if (buildMatch) buildMatch(root);
        };
        for (const SceneField& scene : modes.gameScenes) peer.app.scenes.Register({scene, scene, build});
        peer.app.scenes.Register({modes.lobbyScene, modes.lobbyScene, AddLobbySessionObjects});
        // Runs after the default registrations, so that it can replace a scene, and before the
        // lobby loads.
        if (install) install();
        peer.app.scenes.Load(modes.lobbyScene.SceneIndex());
    });
    Step();
    return peer;
}

std::shared_ptr<const std::string> SessionHarness::StartJoining(Device& peer, const std::string& sessionName) {
    const App::Scope scope(peer.app);
    NetworkRunnerHandler& handler = *NetworkRunnerHandler::instance();
    VantrelGameManager::instance()->SelectGame(mode);
    NetworkSessionData& data = handler.networkSessionData;
    data.sessionName = sessionName;
    data.playerCount = GameModeDataSO::Get().PlayerCount(mode).value_or(data.playerCount);

    // The callback shares ownership of the text, so a late report still has somewhere to go after
    // the caller has dropped it.
    const auto report = std::make_shared<std::string>();
    // A runner that is still there is reused.
    if (!handler.networkRunner) handler.SpawnNetworkRunner();
    handler.CreateJoinSession([report](const std::string& text) { *report = text; });
    return report;
}

std::string SessionHarness::Join(Device& peer, const std::string& sessionName) {
    const auto report = StartJoining(peer, sessionName);
    RunUntil([&] { return !report->empty(); });
    return *report;
}

std::vector<Device*> SessionHarness::JoinPeers(int count) {
    std::vector<Device*> peers;
    while (std::ssize(peers) < count) {
        // Each join ends before the next device is added, which gives the peers a fixed order.
        const std::string report = Join(*peers.emplace_back(&AddPeer()));
        if (report != "success") throw std::runtime_error("A peer could not join: " + report);
    }
    return peers;
}

void SessionHarness::Leave(Device& peer) {
    peer.With([] { NetworkRunnerHandler::instance()->ShutdownAll(); });
}

}  // namespace Quorvane::Testing
