#pragma once

#include "session/network_runner_handler.h"

namespace Quorvane::Vantrel {

// Joins the lobby, and turns the panels' requests into session starts, behind the loading overlay.
class LobbyNetworkManager final : public Singleton<LobbyNetworkManager> {
public:
    using Result = NetworkRunnerHandler::Result;

    // How long the overlay stays after a start has failed.
    static constexpr float kFailureSeconds = 1;

    static bool HasFailed(std::string_view result);
    // The start was a join, and there was no open session of that name.
    static bool FoundNoSession(std::string_view result);

    // Joins the session of that name if there is one, or else creates it. Both do nothing while a start is under way.
    void HostGame(std::string sessionName, bool isPrivate, Result result = {});
    // Only joins.
    void JoinGame(std::string sessionName, bool isPrivate, Result result = {});
    // Leaves the lobby if another region has been selected since it was joined, so that the next runner joins that one.
    void FollowRegion();

private:
    void OnWake() override { BecomeInstance(); }
    void OnEnable() override;

    void Start(std::string sessionName, bool isPrivate, Result result);
    void OnStartEnded(const std::string& outcome);

    std::string lobbyRegion;
    bool starting = false;
};

}  // namespace Quorvane::Vantrel
