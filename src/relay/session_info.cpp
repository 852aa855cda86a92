#include "relay/session_info.h"

namespace Quorvane {

std::string_view Explain(ShutdownReason reason) {
    switch (reason) {
        using enum ShutdownReason;
        case Ok: break;
        case IncompatibleVersion: return "The server runs another version of the game.";
        case InvalidRequest: return "The session's name or settings are not allowed.";
        case InvalidRegion: return "No server serves this region.";
        case RelayUnreachable: return "The server cannot be reached.";
        case RelayFull: return "The server has no room for another session.";
        case SessionNotFound: return "There is no such session.";
        case SessionFull: return "The session is full.";
        case SessionClosed: return "The session is closed.";
        case SceneMissing: return "The session is played on a map that this game does not have.";
        case ConnectionRefused: return "The session's host refused the connection.";
        case ConnectionLost: return "The connection was lost.";
        case BadTraffic: return "The connection carried traffic that is not allowed.";
        case HostMigration: return "The session is moving to a new host.";
        case Cancelled: return "The attempt was cancelled.";
    }
    return "";
}

}  // namespace Quorvane
