/*
 * Gives the device a working runner: makes it from the template, brings it into the lobby, starts
 * its session and shuts it down. SpawnNetworkRunner picks the next step from the runner's state.
 * Joining and starting both end in Report, which turns the outcome into the callback's text. Both
 * read networkSessionData, and PrepareStart also writes the scene and the connection token back to
 * it.
 */
#include "session/network_runner_handler.h"

#include "session/network_events_handler.h"
#include "session/network_runner_helpers.h"
#include "session/session_hooks.h"
#include "session/vantrel_game_manager.h"

namespace Quorvane::Vantrel {

Template RunnerTemplate() {
    return {"NetworkRunner", [](Object& object) {
                // The hub looks for the runner when it wakes, and the events handler uses the hub
                // unchecked when enabled, so each is added after the one it needs.
                object.Add<NetworkRunner>();
                object.Add<NetworkRunnerEvents>();
                object.Add<NetworkEventsHandler>();
            }};
}

void NetworkRunnerHandler::OnWake() {
    if (BecomeLastingInstance()) lobbySceneField = GameModeDataSO::Get().lobbyScene;
}

void NetworkRunnerHandler::SpawnNetworkRunner(Result result) {
    // Also true for a runner that still exists but is no longer alive; the handle is then pointed
    // at a new one.
    if (!HasRunner()) {
        networkRunner = Instantiate(runnerTemplate).Get<NetworkRunner>();
        if (auto* manager = VantrelGameManager::instance()) manager->InitNetworkRunner(*networkRunner);
        if (IsInLobbyScene()) JoinLobby(std::move(result));
    } else if (IsJoiningLobby()) {
        // A join is under way, so this caller waits for the same attempt and hears its outcome,
        // and no second join starts.
        Report(*lobbyJoin, std::move(result));
    } else if (MustRejoinLobby()) {
        JoinLobby(std::move(result));
    } else if (result) {
        // Nothing to do, so the callback runs before this call returns, unlike in the branches
        // that wait for a join.
        result("success");
    }
}

void NetworkRunnerHandler::SpawnNewNetworkRunner() {
    // A join already under way also ends here, because MustRejoinLobby is false during it.
    if (HasRunner() && !MustRejoinLobby()) return;
    LogError("SpawnNewNetworkRunner");
    Service<SessionHooks>().showLoadingUI.Emit(true);
    SpawnNetworkRunner([](const std::string&) { Service<SessionHooks>().showLoadingUI.Emit(false); });
}

void NetworkRunnerHandler::JoinLobby(Result result) {
    JoinLobbyAsync(networkSessionData.lobbyName, std::move(result));
}

void NetworkRunnerHandler::CreateJoinSession(Result result) {
    StartSimulationAsync(std::move(result));
}

void NetworkRunnerHandler::ShutdownAll() {
    for (NetworkRunner* runner : NetworkRunner::Instances()) runner->Shutdown();
    App::Current().scenes.Load(lobbySceneField.SceneIndex());
    GetObject().Destroy();
}

void NetworkRunnerHandler::ShutdownRunner() {
    if (networkRunner) networkRunner->Shutdown();
}

bool NetworkRunnerHandler::IsInLobbyScene() const {
    return App::Current().scenes.ActiveName() == lobbySceneField.SceneName();
}

// Uses the runner unchecked, so HasRunner has to be tested first, as both callers do.
bool NetworkRunnerHandler::MustRejoinLobby() const {
    return IsInLobbyScene() && !IsJoiningLobby() && !networkRunner->IsInLobby() && !networkRunner->IsInSession();
}

NetworkRunner& NetworkRunnerHandler::RequireRunner() const {
    if (!HasRunner()) throw std::logic_error("There is no network runner.");
    return *networkRunner;
}

Task<> NetworkRunnerHandler::JoinLobbyAsync(std::string lobbyId, Result result) {
    const AppSettings settings = NetworkRunnerHelpers::BuildCustomAppSetting(networkSessionData.region);
    // Stored before it is awaited: IsJoiningLobby looks at this task, and later callers share it.
    // Report gets its own copy.
    lobbyJoin = RequireRunner().JoinSessionLobby(std::move(lobbyId), settings);
    co_await Report(*lobbyJoin, std::move(result));
}

Task<> NetworkRunnerHandler::StartSimulationAsync(Result result) {
    NetworkRunner& runner = RequireRunner();
    runner.provideInput = true;
    co_await Report(runner.StartGame(PrepareStart(runner)), std::move(result));
}

// Takes the task and the callback by value, since the coroutine may still be waiting after its
// caller has returned.
Task<> NetworkRunnerHandler::Report(Task<StartResult> attempt, Result result) {
    const StartResult outcome = co_await attempt;
    if (result) result(outcome.Ok() ? "success" : fmt::format("failed - {}", outcome.ErrorMessage()));
}

StartArgs NetworkRunnerHandler::PrepareStart(NetworkRunner& runner) {
    NetworkSessionData& data = networkSessionData;
    if (!data.gameSceneField) throw std::logic_error("No game scene has been chosen.");
    data.sceneInfo = NetworkRunnerHelpers::TryGetSceneRef(*data.gameSceneField);
    // Each start gets a new token. It is kept in the session data because a host migration reads
    // it from there later.
    data.connectionToken = ConnectionTokenUtils::NewToken();
    return {
        .gameMode = data.gameMode,
        .sessionName = data.sessionName,
        .lobbyName = data.lobbyName,
        .playerCount = data.playerCount,
        .scene = data.sceneInfo,
        .sessionProperties = data.sessionProperties,
        .isOpen = data.isOpen,
        .isVisible = data.isVisible,
        .matchmakingMode = data.matchmakingMode,
        .enableClientSessionCreation = data.enableClientSessionCreation,
        .connectionToken = data.connectionToken,
        .appSettings = NetworkRunnerHelpers::BuildCustomAppSetting(data.region),
        .sceneManager = NetworkRunnerHelpers::GetSceneManager(runner),
    };
}

}  // namespace Quorvane::Vantrel
