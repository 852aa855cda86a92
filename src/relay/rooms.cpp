#include "relay/rooms.h"

#include <algorithm>
#include <utility>

namespace Quorvane::Relay {
namespace {

constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxPropertyBytes = 512;

bool IsReasonable(const Join& request) {
    return IsReasonable(request.lobby) && request.session.name.size() <= kMaxNameBytes &&
           request.token.size() <= kMaxNameBytes && Encode(request.session.properties).size() <= kMaxPropertyBytes;
}

bool Suits(const Room& room, const Join& request) {
    const SessionInfo& info = room.Info();
    return room.lobby == request.lobby && info.isVisible && info.playerCount > 0 && info.CanBeJoined() &&
           std::ranges::includes(info.properties, request.session.properties);
}

}  // namespace

bool IsReasonable(const EnterLobby& lobby) {
    return lobby.region.size() <= kMaxNameBytes && lobby.name.size() <= kMaxNameBytes;
}

ShutdownReason Rooms::Place(Client& joiner, Join request, double now) {
    if (!IsReasonable(request)) return ShutdownReason::InvalidRequest;
    std::string& name = request.session.name;
    Room* room = name.empty() ? Match(request) : Find(request.lobby.region, name);
    if (room && !room->IsAbandoned(now)) return room->Admit(joiner, request.token, now);

    if (!request.mayCreate) return ShutdownReason::SessionNotFound;
    if (room) staleLobbies.insert(rooms.extract({request.lobby.region, name}).mapped().lobby);
    if (rooms.size() >= kMaxRooms) return ShutdownReason::RelayFull;
    if (name.empty()) name = FreeName(request.lobby.region);
    return rooms.try_emplace({request.lobby.region, name}, request, now)
        .first->second.Admit(joiner, request.token, now);
}

Room* Rooms::Find(const std::string& region, const std::string& name) {
    const auto found = rooms.find({region, name});
    return found == rooms.end() ? nullptr : &found->second;
}

SessionList Rooms::List(const EnterLobby& lobby) const {
    SessionList list;
    for (const bool joinable : {true, false}) {
        for (const auto& [key, room] : rooms) {
            const bool belongs = room.lobby == lobby && room.Info().isVisible && room.Info().CanBeJoined() == joinable;
            if (belongs && list.sessions.size() < kMaxListed) list.sessions.push_back(room.Info());
        }
    }
    return list;
}

std::set<EnterLobby> Rooms::Tidy(double now) {
    for (auto& [key, room] : rooms) {
        if (std::exchange(room.listingIsStale, false) || room.IsAbandoned(now)) staleLobbies.insert(room.lobby);
    }
    std::erase_if(rooms, [now](const auto& entry) { return entry.second.IsAbandoned(now); });
    return std::exchange(staleLobbies, {});
}

Room* Rooms::Match(const Join& request) {
    const int sign = request.matchmaking == MatchmakingMode::FillRoom ? 1 : -1;
    const auto appeal = [sign](const Room& room) { return sign * room.Info().playerCount; };
    Room* best = nullptr;
    for (auto& [key, room] : rooms) {
        if (Suits(room, request) && (!best || appeal(room) > appeal(*best))) best = &room;
    }
    return best;
}

std::string Rooms::FreeName(const std::string& region) {
    std::string name;
    do {
        name = "GAME" + std::to_string(++lastNumber);
    } while (Find(region, name));
    return name;
}

}  // namespace Quorvane::Relay
