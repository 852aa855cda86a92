#pragma once

#include "base/task.h"
#include "net/network_object.h"
#include "net/start_args.h"

namespace Quorvane {

class LobbyVisit;
class RelayConnection;
class SessionVisit;

// A device's way into a lobby and then into one session. It keeps its object across scenes.
class NetworkRunner final : public Component, public RunnerSignals {
public:
    static std::vector<NetworkRunner*> Instances();

    // Each ends within ten seconds, and cancels an earlier one of its kind. A failure leaves the runner as it was, to
    // try again. A start succeeds in the frame at whose end the session's scene loads, and leaves the lobby.
    Task<StartResult> JoinSessionLobby(std::string lobbyName, const AppSettings& settings);
    Task<StartResult> StartGame(StartArgs args);
    // Leaves for good. Losing the session does the same, with the reason.
    void Shutdown(ShutdownReason reason = ShutdownReason::Ok, bool destroyObject = true);

    bool IsInLobby() const;
    bool IsInSession() const;

    // The session. Outside one these are empty, and changes do nothing.
    const SessionInfo& Session() const { return info; }
    PlayerRef LocalPlayer() const;
    PlayerRef Master() const;  // the longest-standing player
    bool IsMaster() const { return IsInSession() && LocalPlayer() == Master(); }
    std::vector<PlayerRef> Players() const;
    std::optional<std::string> GetPlayerConnectionToken(PlayerRef player) const;
    // Only the master's word counts.
    void SetSessionOpen(bool isOpen) { SetAccess(isOpen, info.isVisible); }
    void SetSessionVisible(bool isVisible) { SetAccess(info.isOpen, isVisible); }

    // The object that stands for a player, on every peer. A player names its own, among those that it spawned.
    void SetPlayerObject(PlayerRef player, const NetworkObject& object);
    NetworkObject* GetPlayerObject(PlayerRef player) const;

    // Up to 64 KB, and 1 KB. False when it was not sent.
    bool SendReliableData(PlayerRef receiver, int key, std::string_view data) const;
    bool SendUserMessage(PlayerRef receiver, std::string_view message) const;

    // Whether each tick raises `onInput`.
    bool provideInput = false;

    void OnWake() override;
    void OnDestroy() override { Shutdown(ShutdownReason::Ok, false); }

private:
    friend class NetworkWorld;
    friend class SessionVisit;

    void Receive();
    void GatherInput();
    void SetAccess(bool isOpen, bool isVisible);
    std::vector<RelayEntry> RelaysFor(const StartArgs& args) const;

    // Shared, because a listener may replace one while it is at work.
    std::shared_ptr<LobbyVisit> lobby;
    std::shared_ptr<SessionVisit> session;
    SessionInfo info;
    bool isShutDown = false;
};

}  // namespace Quorvane
