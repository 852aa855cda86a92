#pragma once

#include "engine/scene/singleton.h"
#include "net/network_runner.h"
#include "session/network_session_data.h"

namespace Quorvane::Vantrel {

// The runner, the hub and the events handler on one object.
Template RunnerTemplate();

// Looks after the device's runner, from one load of the lobby scene to the end of the match that follows.
class NetworkRunnerHandler : public Singleton<NetworkRunnerHandler> {
public:
    static constexpr int kExecutionOrder = -100;

    // Gets "success", or "failed - " and the reason. It may be empty. It comes seconds later, so it should keep what it
    // touches by `Handle`.
    using Result = std::function<void(const std::string&)>;

    // Makes sure that there is a runner and, in the lobby scene, that it is in the lobby.
    // A runner made in any other scene is not reported.
    void SpawnNetworkRunner(Result result = {});
    // The same, behind the loading overlay, and only if there is something to do.
    void SpawnNewNetworkRunner();
    void JoinLobby(Result result = {});
    // Joins the session that `networkSessionData` names, or creates it.
    void CreateJoinSession(Result result = {});

    // Leads back to the lobby scene, which brings a new handler.
    void ShutdownAll();
    void ShutdownRunner();

    NetworkSessionData& GetNetworkSessionData() { return networkSessionData; }

    Template runnerTemplate = RunnerTemplate();
    SceneField lobbySceneField;
    Handle<NetworkRunner> networkRunner;
    NetworkSessionData networkSessionData;

    void OnWake() override;

private:
    bool HasRunner() const { return networkRunner && networkRunner->IsAlive(); }
    bool IsJoiningLobby() const { return lobbyJoin && !lobbyJoin->IsDone(); }
    bool IsInLobbyScene() const;
    bool MustRejoinLobby() const;
    NetworkRunner& RequireRunner() const;

    Task<> JoinLobbyAsync(std::string lobbyId, Result result);
    Task<> StartSimulationAsync(Result result);
    Task<> Report(Task<StartResult> attempt, Result result);
    StartArgs PrepareStart(NetworkRunner& runner);

    std::optional<Task<StartResult>> lobbyJoin;
};

}  // namespace Quorvane::Vantrel
