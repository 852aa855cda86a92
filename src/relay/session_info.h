#pragma once

#include <map>
#include <string>
#include <tuple>
#include <variant>

namespace Quorvane {

using SessionProperty = std::variant<int, std::string>;
using SessionProperties = std::map<std::string, SessionProperty>;

// Which of the fitting sessions a start without a name joins.
enum class MatchmakingMode { FillRoom, SpreadOut };

// What a lobby tells of a session.
struct SessionInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    SessionProperties properties;

    bool CanBeJoined() const { return isOpen && playerCount < maxPlayers; }

    static auto Fields(auto& self) {
        return std::tie(self.name, self.playerCount, self.maxPlayers, self.isOpen, self.isVisible, self.properties);
    }
};

// Why a connection ended, or never came about.
enum class ShutdownReason {
    Ok,
    IncompatibleVersion,
    InvalidRequest,
    InvalidRegion,
    RelayUnreachable,
    RelayFull,
    SessionNotFound,
    SessionFull,
    SessionClosed,
    SceneMissing,
    ConnectionRefused,
    ConnectionLost,
    BadTraffic,
    HostMigration,
    Cancelled,
};

// A sentence for the player.
std::string_view Explain(ShutdownReason reason);

}  // namespace Quorvane
