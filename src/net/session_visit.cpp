/*
 * Takes a player into a session and turns the relay's messages into changes to the world and the
 * roster and into the runner's signals. The stage goes from Joining through Loading, if a scene
 * must be loaded, to CatchingUp and then Playing. While joining, messages other than Joined are
 * ignored. Signals run game code that may end the visit, so handlers ask IsUnderWay again after
 * OnCaughtUp.
 */
#include "net/session_visit.h"

namespace Quorvane {
namespace {

// With a migration token the name comes from the token and creation is ruled out, so the player
// can only go back to a session that exists. The region is filled in when the connection has
// chosen its relay.
RelayConnection::Request JoinRequest(const StartArgs& args) {
    const auto& migration = args.hostMigrationToken;
    Relay::Join join{
        .lobby = {.name = args.lobbyName},
        .session = {.name = migration ? migration->sessionName : args.sessionName,
                    .maxPlayers = args.playerCount,
                    .isOpen = args.isOpen,
                    .isVisible = args.isVisible,
                    .properties = args.sessionProperties},
        .scene = args.scene.value_or(-1),
        .token = args.connectionToken,
        .mayCreate = args.enableClientSessionCreation && !migration,
        .matchmaking = args.matchmakingMode,
    };
    return [join](const std::string& region) mutable {
        join.lobby.region = region;
        return join;
    };
}

}  // namespace

// The base is built before `args`, so JoinRequest reads the arguments before they are moved from.
SessionVisit::SessionVisit(NetworkRunner& runner, std::vector<RelayEntry> relays, StartArgs startArgs)
    : Visit(runner, std::move(relays), JoinRequest(startArgs)), args(std::move(startArgs)) {
    App::Current().scenes.onLoaded.Connect(this, &SessionVisit::OnSceneLoaded);
    App::Current().scenes.onUnloading.Connect(this, &SessionVisit::OnSceneUnloading);
}

void SessionVisit::Handle(const Relay::Message& message) {
    if (stage != Stage::Joining) return std::visit([this](const auto& received) { On(received); }, message);
    if (const auto* joined = std::get_if<Relay::Joined>(&message)) Enter(*joined);
}

void SessionVisit::OnCaughtUp() {
    world.Settle();
    // Only the first call goes past this line. The stage is already Playing when the signals run,
    // so a nested call cannot announce the players twice.
    if (std::exchange(stage, Stage::Playing) == Stage::Playing) return;
    if (args.hostMigrationResume) args.hostMigrationResume(runner);
    for (const PlayerRef player : runner.Players()) runner.onPlayerJoined.Emit(runner, player);
}

void SessionVisit::Enter(const Relay::Joined& joined) {
    // The roster takes the last player as the local one and needs a list that is not empty, so
    // this is checked before the world begins.
    if (joined.players.empty() || !joined.players.back().player) return connection.Close(ShutdownReason::BadTraffic);
    hasScene = joined.scene >= 0;
    // After a migration the scene may already be the active one. It is then adopted as it stands,
    // and the stage skips Loading.
    const bool sceneStays = args.hostMigrationToken && joined.scene == App::Current().scenes.ActiveIndex();
    const bool mustLoad = hasScene && !sceneStays;
    if (mustLoad && !LoadScene(joined.scene)) return connection.Close(ShutdownReason::SceneMissing);

    stage = mustLoad ? Stage::Loading : Stage::CatchingUp;
    runner.lobby = nullptr;
    runner.info = joined.session;
    world.Begin(runner, connection, joined);
    if (sceneStays) world.AdoptScene(false);
    Arrive();
    if (mustLoad) runner.onSceneLoadStart.Emit(runner);
}

bool SessionVisit::LoadScene(int buildIndex) {
    return args.sceneManager ? args.sceneManager->Load(buildIndex) : App::Current().scenes.Load(buildIndex);
}

// The state of the session is taken in at once, so the scene's behaviours are spawned before they start.
void SessionVisit::OnSceneLoaded() {
    // Scenes that load at any other stage are not the one this visit waits for.
    if (stage != Stage::Loading || !IsUnderWay()) return;
    stage = Stage::CatchingUp;
    world.AdoptScene(true);
    Receive();
    runner.onSceneLoadDone.Emit(runner);
}

// To stay without the scene would leave the others with a peer, perhaps a master, who does nothing.
void SessionVisit::OnSceneUnloading() {
    // An unloading while the stage is Loading only makes room for the session's scene, so it does
    // not end the visit.
    if (hasScene && stage == Stage::Playing && IsUnderWay()) runner.Shutdown();
}

void SessionVisit::On(const Relay::Ping& answer) {
    const double roundTrip = Time().realTime - static_cast<double>(answer.sentAt) / 1000;
    // Sent at 12000 ms and answered at 12.08 s, the round trip is 0.08 s. It must not be negative,
    // because the clock takes a negative usual round trip to mean that there was no answer yet.
    world.clock.Correct(static_cast<double>(answer.sessionAge) / 1000, std::max(roundTrip, 0.0));
}

void SessionVisit::On(const Relay::PlayerJoined& joined) {
    // This comes before the newcomer is added. Otherwise the first round of onPlayerJoined would
    // include the newcomer, who would then be announced again below.
    OnCaughtUp();
    if (!IsUnderWay()) return;
    world.roster.Add(joined);
    runner.info.playerCount = static_cast<int>(runner.Players().size());
    ConnectRequest request{joined.player};
    if (runner.IsMaster()) runner.onConnectRequest.Emit(runner, request, joined.token);
    // Only the master puts the question, so on other peers the request is never refused.
    if (request.isRefused) world.Post(Relay::TurnAway{joined.player});
    runner.onPlayerJoined.Emit(runner, joined.player);
}

void SessionVisit::On(const Relay::PlayerLeft& left) {
    OnCaughtUp();
    if (!IsUnderWay() || left.player == world.roster.Local() || !world.roster.Find(left.player)) return;
    // Read before BeginLeaving, which may make this peer the master. The scene is taken over only
    // on that change.
    const bool wasMaster = runner.IsMaster();
    world.roster.BeginLeaving(left.player);
    directMessages.Forget(left.player);
    runner.info.playerCount = static_cast<int>(runner.Players().size());
    if (!wasMaster && runner.IsMaster()) world.TakeOverScene();
    runner.onPlayerLeft.Emit(runner, left.player);
    // The leaver's objects go after the signal, so its handlers can still use them, and the roster
    // entry goes last.
    world.RemoveAllOf(left.player);
    world.roster.FinishLeaving();
}

void SessionVisit::On(const Relay::SetAccess& access) {
    runner.info.isOpen = access.isOpen;
    runner.info.isVisible = access.isVisible;
}

void SessionVisit::On(const Relay::Migrate&) {
    runner.onHostMigration.Emit(runner, {args.gameMode, Host(), runner.info.name});
}

void SessionVisit::On(const Relay::Direct& direct) {
    world.Settle();
    directMessages.Receive(runner, direct);
}

// Takes the messages that have no overload of their own. Those that the world has no Receive for
// are ignored.
void SessionVisit::On(const auto& message) {
    if constexpr (requires { world.Receive(message); }) world.Receive(message);
}

}  // namespace Quorvane
