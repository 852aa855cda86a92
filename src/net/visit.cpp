/*
 * Drives a stay at the relay: Receive drains the connection into Handle, Arrive marks success, and
 * End or Leave closes the stay. The outcome task answers whoever asked to join, while the runner's
 * signals tell its listeners. LobbyVisit builds on this by treating session lists as its messages.
 */
#include "net/visit.h"

#include "base/enum_names.h"

namespace Quorvane {

void Visit::Receive() {
    // Both conditions are checked again for each message, since handling one may end the visit or
    // start a scene load.
    while (!isOver && IsListening()) {
        const Relay::Message* message = connection.Receive();
        if (!message) break;
        const auto* welcome = std::get_if<Relay::Welcome>(message);
        welcome ? runner.onCustomAuthenticationResponse.Emit(runner, welcome->facts) : Handle(*message);
    }
    if (IsUnderWay() && IsListening()) OnCaughtUp();
    // Looked at after the messages, so those already received are handled before the loss is
    // reported.
    if (!isOver && connection.EndReason()) End(*connection.EndReason());
}

void Visit::Leave() {
    isOver = true;
    connection.Close(ShutdownReason::Cancelled);
    outcome.SetResult({ShutdownReason::Cancelled});
}

void Visit::Arrive() {
    hasArrived = true;
    outcome.SetResult({});
    runner.onConnectedToServer.Emit(runner);
}

// The game's log is where the story of a lost match begins.
void Visit::End(ShutdownReason reason) {
    const std::string& why = connection.EndDetail();
    LogError("{} the relay: {}{}{}", hasArrived ? "Lost" : "Could not join", EnumName(reason), why.empty() ? "" : " - ",
             why);
    // Before arrival the outcome carries the reason. Afterwards it already holds success, so the
    // loss goes to the listeners and OnLost instead.
    if (!hasArrived) {
        isOver = true;
        outcome.SetResult({reason});
        return runner.onConnectFailed.Emit(runner, reason);
    }
    runner.onDisconnectedFromServer.Emit(runner, reason);
    OnLost(reason);
    isOver = true;
}

LobbyVisit::LobbyVisit(NetworkRunner& runner, std::string lobbyName, const AppSettings& settings)
    : Visit(runner, settings.Candidates(),
            [name = std::move(lobbyName)](const std::string& region) {
                return Relay::EnterLobby{region, name};
            }),
      requestedRegion(settings.fixedRegion) {}

void LobbyVisit::Handle(const Relay::Message& message) {
    const auto* list = std::get_if<Relay::SessionList>(&message);
    if (!list) return;
    // The first list is the proof of having entered, so the outcome is set before listeners see
    // any sessions.
    if (!IsUnderWay()) Arrive();
    runner.onSessionListUpdated.Emit(runner, list->sessions);
}

}  // namespace Quorvane
