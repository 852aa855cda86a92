#pragma once

#include <cmath>

#include "relay/codecs.h"
#include "relay/ids.h"
#include "relay/session_info.h"

// What devices and the relay say to each other. A packet is any number of messages, end to end.
// A connection serves one purpose: after `Hello` it either enters a lobby or joins a session.
// The payloads, which are views into their packet, mean nothing to the relay.
namespace Quorvane::Relay {

// Raise it whenever a message, or a networked behaviour's properties or calls, change.
inline constexpr std::uint32_t kProtocolVersion = 1;

inline constexpr int kMaxPlayers = 32;
inline constexpr std::size_t kMaxCallBytes = 512;      // of a call's arguments
inline constexpr std::size_t kMaxPayloadBytes = 2048;  // of any other payload
inline constexpr std::size_t kMaxPacketBytes = 65536;  // towards the relay
inline constexpr double kPingSeconds = 1;
inline constexpr double kSilenceSeconds = 8;  // after which either side gives the other up

struct Hello {
    std::uint32_t version = kProtocolVersion;
    static auto Fields(auto& self) { return std::tie(self.version); }
};

// The relay's last word on a connection.
struct Refused {
    ShutdownReason reason{};
    static auto Fields(auto& self) { return std::tie(self.reason); }
};

// Answers `Hello` with what the relay tells of itself.
struct Welcome {
    std::map<std::string, std::string> facts;
    static auto Fields(auto& self) { return std::tie(self.facts); }
};

// Times are in milliseconds. The relay sends it back with the age of the sender's session, if it is in one.
struct Ping {
    std::uint64_t sentAt = 0;
    std::uint64_t sessionAge = 0;
    static auto Fields(auto& self) { return std::tie(self.sentAt, self.sessionAge); }
};

struct EnterLobby {
    std::string region;
    std::string name;
    auto operator<=>(const EnterLobby&) const = default;
    static auto Fields(auto& self) { return std::tie(self.region, self.name); }
};

struct SessionList {
    std::vector<SessionInfo> sessions;
    static auto Fields(auto& self) { return std::tie(self.sessions); }
};

// Joins the region's session of that name, or else creates it as described.
struct Join {
    EnterLobby lobby;
    SessionInfo session;
    int scene = -1;  // a build index
    std::string token;
    bool mayCreate = true;
    MatchmakingMode matchmaking{};
    static auto Fields(auto& self) {
        return std::tie(self.lobby, self.session, self.scene, self.token, self.mayCreate, self.matchmaking);
    }
};

struct PlayerJoined {
    PlayerRef player;
    std::string token;
    static auto Fields(auto& self) { return std::tie(self.player, self.token); }
};

// Its objects go with it.
struct PlayerLeft {
    PlayerRef player;
    static auto Fields(auto& self) { return std::tie(self.player); }
};

// The session's objects follow in the same packet.
struct Joined {
    SessionInfo session;
    int scene = -1;
    std::uint64_t sessionAge = 0;
    std::vector<PlayerJoined> players;  // the master first, the joiner last
    static auto Fields(auto& self) { return std::tie(self.session, self.scene, self.sessionAge, self.players); }
};

// Only the master's counts.
struct SetAccess {
    bool isOpen = true;
    bool isVisible = true;
    static auto Fields(auto& self) { return std::tie(self.isOpen, self.isVisible); }
};

// Only the master's counts.
struct TurnAway {
    PlayerRef player;
    static auto Fields(auto& self) { return std::tie(self.player); }
};

// Tells the players to leave and join again with the same tokens.
struct Migrate {
    static auto Fields(auto&) { return std::tie(); }
};

struct SpawnObject {
    NetworkId object;
    std::string_view payload;
    static auto Fields(auto& self) { return std::tie(self.object, self.payload); }
};

struct DespawnObject {
    NetworkId object;
    static auto Fields(auto& self) { return std::tie(self.object); }
};

// Makes an object stand for the player who spawned it.
struct SetPlayerObject {
    NetworkId object;
    static auto Fields(auto& self) { return std::tie(self.object); }
};

struct SetProperty {
    BehaviourId target;
    std::uint8_t index = 0;
    std::string_view payload;
    static auto Fields(auto& self) { return std::tie(self.target, self.index, self.payload); }
};

struct Call {
    PlayerRef sender;  // filled in by the relay
    BehaviourId target;
    std::uint8_t index = 0;
    bool toOwnerOnly = false;
    std::string_view payload;
    static auto Fields(auto& self) {
        return std::tie(self.sender, self.target, self.index, self.toOwnerOnly, self.payload);
    }
};

// The one message of a session that may be lost: the next makes up for it.
struct Sample {
    BehaviourId target;
    std::string_view payload;
    static auto Fields(auto& self) { return std::tie(self.target, self.payload); }
};

// For one player alone.
struct Direct {
    PlayerRef peer;  // the receiver on the way in, the sender on the way out
    std::string_view payload;
    static auto Fields(auto& self) { return std::tie(self.peer, self.payload); }
};

// The first two keep their place and form in every version, so that a mismatch can be told.
using Message = std::variant<Hello, Refused, Welcome, Ping, EnterLobby, SessionList, Join, Joined, PlayerJoined,
                             PlayerLeft, SetAccess, TurnAway, Migrate, SpawnObject, DespawnObject, SetPlayerObject,
                             SetProperty, Call, Sample, Direct>;

void WriteMessage(std::string& packet, const Message& message);
// False when it is malformed or its payload too large.
bool ReadMessage(Reader& packet, Message& message);

inline std::uint64_t Milliseconds(double seconds) {
    return static_cast<std::uint64_t>(std::llround(seconds * 1000));
}

}  // namespace Quorvane::Relay
