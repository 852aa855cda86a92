/*
 * Gives the game one handle on its lobby and its session. Each is a visit object that
 * JoinSessionLobby or StartGame creates, that Receive drives in each receive phase, and that
 * Shutdown leaves for good. Questions about players go to the shared NetworkWorld, and only while
 * this runner's session is under way; otherwise the answers are empty.
 */
#include "net/network_runner.h"

#include "net/session_visit.h"

namespace Quorvane {
namespace {

NetworkWorld& World() {
    return Service<NetworkWorld>();
}

// A coroutine that ends at once, so a refused call returns the same kind of task as one that
// really starts.
Task<StartResult> Failure(ShutdownReason reason) {
    co_return StartResult{reason};
}

}  // namespace

std::vector<NetworkRunner*> NetworkRunner::Instances() {
    return App::Current().scenes.FindComponents<NetworkRunner>(true);
}

// The world comes first, so that it has served the transport by the time that the runner listens.
void NetworkRunner::OnWake() {
    World();
    GetObject().KeepAcrossScenes();
    App::Current().During(Phase::Receive).Connect(this, &NetworkRunner::Receive);
}

Task<StartResult> NetworkRunner::JoinSessionLobby(std::string lobbyName, const AppSettings& settings) {
    if (isShutDown || IsInSession()) return Failure(ShutdownReason::Cancelled);
    if (lobby) lobby->Leave();
    lobby = std::make_shared<LobbyVisit>(*this, std::move(lobbyName), settings);
    return lobby->Outcome();
}

Task<StartResult> NetworkRunner::StartGame(StartArgs args) {
    // The world holds one runner, so a second one cannot start a game while another has the
    // session.
    if (isShutDown || World().runner) return Failure(ShutdownReason::Cancelled);
    if (session) session->Leave();
    // Must come before the next line, which moves args away.
    std::vector<RelayEntry> relays = RelaysFor(args);
    session = std::make_shared<SessionVisit>(*this, std::move(relays), std::move(args));
    return session->Outcome();
}

void NetworkRunner::Shutdown(ShutdownReason reason, bool destroyObject) {
    // The flag is set before anything is left or emitted, so a handler of onShutdown that calls
    // Shutdown again does not repeat the work. Such a call can still destroy the object.
    if (!std::exchange(isShutDown, true)) {
        if (IsInSession()) World().End();
        if (lobby) lobby->Leave();
        if (session) session->Leave();
        info = {};
        onShutdown.Emit(*this, reason);
    }
    if (destroyObject) GetObject().Destroy();
}

bool NetworkRunner::IsInLobby() const {
    return lobby && lobby->IsUnderWay();
}

bool NetworkRunner::IsInSession() const {
    return session && session->IsUnderWay();
}

PlayerRef NetworkRunner::LocalPlayer() const {
    return IsInSession() ? World().roster.Local() : PlayerRef();
}

PlayerRef NetworkRunner::Master() const {
    return IsInSession() ? World().roster.Master() : PlayerRef();
}

std::vector<PlayerRef> NetworkRunner::Players() const {
    return IsInSession() ? World().roster.Players() : std::vector<PlayerRef>();
}

std::optional<std::string> NetworkRunner::GetPlayerConnectionToken(PlayerRef player) const {
    const Roster::Entry* entry = IsInSession() ? World().roster.Find(player) : nullptr;
    // An empty token counts as none.
    return entry && !entry->token.empty() ? std::optional(entry->token) : std::nullopt;
}

void NetworkRunner::SetPlayerObject(PlayerRef player, const NetworkObject& object) {
    const Relay::SetPlayerObject choice{object.Id().object};
    // A player can choose only for itself, and only an object that it spawned.
    if (!IsInSession() || player != LocalPlayer() || choice.object.spawner != player) return;
    // Applied here first, then posted to the others, so this peer need not wait for its own
    // message.
    World().Receive(choice);
    World().Post(choice);
}

NetworkObject* NetworkRunner::GetPlayerObject(PlayerRef player) const {
    const Roster::Entry* entry = IsInSession() ? World().roster.Find(player) : nullptr;
    // Number 1 is the network object at the root, which is what makes the static_cast hold.
    return entry ? static_cast<NetworkObject*>(World().Find({entry->playerObject, 1})) : nullptr;
}

bool NetworkRunner::SendReliableData(PlayerRef receiver, int key, std::string_view data) const {
    return IsInSession() && DirectMessages::SendData(receiver, key, data);
}

bool NetworkRunner::SendUserMessage(PlayerRef receiver, std::string_view message) const {
    return IsInSession() && DirectMessages::SendMessage(receiver, message);
}

void NetworkRunner::Receive() {
    // The copy keeps the visit alive while it runs, even if a handler leaves or replaces it
    // meanwhile.
    if (const auto visit = lobby) visit->Receive();
    if (const auto visit = session) visit->Receive();
}

void NetworkRunner::GatherInput() {
    if (!provideInput) return;
    NetworkInput input;
    onInput.Emit(*this, input);
    // Input counts as missing when the handlers of onInput have written no bytes; these handlers
    // then get the same input to fill.
    if (input.bytes.empty()) onInputMissing.Emit(*this, LocalPlayer(), input);
}

void NetworkRunner::SetAccess(bool isOpen, bool isVisible) {
    // On any other peer the call does nothing, and its info stays as it was.
    if (!IsMaster()) return;
    info.isOpen = isOpen;
    info.isVisible = isVisible;
    World().Post(Relay::SetAccess{isOpen, isVisible});
}

// A session from the lobby's list is at the lobby's relay, even if another would answer faster this time.
std::vector<RelayEntry> NetworkRunner::RelaysFor(const StartArgs& args) const {
    // After a host migration the session is at the relay named by the token, so no other is tried.
    if (args.hostMigrationToken) return {args.hostMigrationToken->relay};
    const AppSettings& settings = args.appSettings ? *args.appSettings : Service<AppSettings>();
    // The lobby's relay is used only if the lobby was joined for the same region that these
    // settings ask for; otherwise the settings' own candidates are tried.
    return IsInLobby() && lobby->requestedRegion == settings.fixedRegion ? std::vector{lobby->Host()}
                                                                         : settings.Candidates();
}

}  // namespace Quorvane
