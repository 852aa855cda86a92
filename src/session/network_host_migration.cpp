/*
 * Moves the device onto a new runner when the host changes. StartHostMigration swaps the runner
 * objects and starts the game again with the migration token. Once the new runner calls back, a
 * routine waits and then despawns the objects whose token hashes are still pending. Enabling the
 * component empties both tables, and disabling it stops a clean-up that is still waiting.
 */
#include "session/network_host_migration.h"

#include "base/enum_names.h"
#include "session/network_debug.h"
#include "session/network_runner_handler.h"
#include "session/network_runner_helpers.h"

namespace Quorvane::Vantrel {
namespace {

constexpr float kCleanUpDelay = 5;

// PrepareStart stored this token when the session was started. Using it again keeps this device's
// hash the same on the new runner.
std::string LastConnectionToken() {
    const NetworkRunnerHandler* handler = NetworkRunnerHandler::instance();
    return handler ? handler->networkSessionData.connectionToken : "";
}

}  // namespace

void NetworkHostMigration::OnEnable() {
    playersMap.clear();
    pendingTokens.clear();
}

void NetworkHostMigration::StartHostMigration(NetworkRunner& oldRunner, const Template& runnerTemplate,
                                              const HostMigrationToken& token, NetworkRunnerEvents& callbacks) {
    // Destroys the runner but not the object it sat on, since `callbacks` lives there and moves
    // under the new object below.
    oldRunner.Destroy();
    Object& object = Instantiate(runnerTemplate);
    object.name = fmt::format("Runner_{}", EnumName(token.gameMode));
    callbacks.GetObject().SetParent(&object);
    // The old hub listens to the new hub, not to the runner, so an event passes from runner to new
    // hub to old hub and its subscribers. A second migration adds one more link.
    callbacks.Listen(*object.Get<NetworkRunnerEvents>());

    NetworkRunner& runner = *object.Get<NetworkRunner>();
    if (auto* handler = NetworkRunnerHandler::instance()) handler->networkRunner = runner;
    // Not awaited: the start may still be going on when this returns, and OnHostMigrationInit
    // traces how it ended.
    OnHostMigrationInit(runner, token);
    NetworkDebug::DebugLog("Host migration started");
}

Task<> NetworkHostMigration::OnHostMigrationInit(NetworkRunner& runner, HostMigrationToken hostMigrationToken) {
    const StartResult result = co_await InitializeNetworkRunnerHostMigration(runner, std::move(hostMigrationToken));
    NetworkDebug::DebugLog(result.Ok() ? "Done" : EnumName(result.shutdownReason));
}

Task<StartResult> NetworkHostMigration::StartHostMigrationSimulation(
    NetworkRunner& runner, SessionMode gameMode, std::string connectionToken, HostMigrationToken migrationToken,
    std::function<void(NetworkRunner&)> migrationResume) {
    return runner.StartGame({
        .gameMode = gameMode,
        .connectionToken = std::move(connectionToken),
        .sceneManager = NetworkRunnerHelpers::GetSceneManager(runner),
        .hostMigrationToken = std::move(migrationToken),
        .hostMigrationResume = std::move(migrationResume),
    });
}

Task<StartResult> NetworkHostMigration::InitializeNetworkRunnerHostMigration(NetworkRunner& runner,
                                                                             HostMigrationToken hostMigrationToken) {
    // The scene may be gone before the runner resumes, so the callback holds a handle and does
    // nothing without its component.
    const auto resume = [self = Handle<NetworkHostMigration>(this)](NetworkRunner& resumed) {
        if (self) self->HostMigrationResume(resumed);
    };
    runner.provideInput = true;
    // The token is copied, not moved, because the same call reads its game mode and the order of
    // evaluating arguments is not fixed.
    return StartHostMigrationSimulation(runner, hostMigrationToken.gameMode, LastConnectionToken(), hostMigrationToken,
                                        resume);
}

void NetworkHostMigration::HostMigrationResume(NetworkRunner&) {
    NetworkDebug::DebugLog("HostMigrationResume started");
    StartRoutine(CleanUpHostMigrationCo());
    NetworkDebug::DebugLog("HostMigrationResume completed");
}

Routine NetworkHostMigration::CleanUpHostMigrationCo() {
    co_await Seconds(kCleanUpDelay);
    OnHostMigrationCleanUp();
}

void NetworkHostMigration::OnHostMigrationCleanUp() {
    NetworkDebug::DebugLog("Spawner OnHostMigrationCleanUp started");
    // The list is emptied before the loop, so despawning cannot disturb it. Extracting drops the
    // mapping too: with 7, 7, 9 pending and only 7 mapped, one object is despawned and the other
    // two entries find nothing.
    for (const int token : std::exchange(pendingTokens, {})) {
        if (const auto entry = playersMap.extract(token); entry && entry.mapped()) entry.mapped()->Despawn();
    }
    NetworkDebug::DebugLog("Spawner OnHostMigrationCleanUp completed");
}

int NetworkHostMigration::GetPlayerToken(const NetworkRunner& runner, PlayerRef player) {
    const auto token = player == runner.LocalPlayer() ? LastConnectionToken() : runner.GetPlayerConnectionToken(player);
    if (!token) NetworkDebug::DebugLog("GetPlayerToken returned invalid token");
    return token ? ConnectionTokenUtils::HashToken(*token) : 0;
}

}  // namespace Quorvane::Vantrel
