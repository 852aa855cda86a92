#pragma once

#include <compare>
#include <cstdint>
#include <tuple>

namespace Quorvane {

// A player of one session. They count from 1 in the order of joining, and no number is given twice.
struct PlayerRef {
    std::uint32_t id = 0;  // 0 is nobody

    explicit operator bool() const { return id != 0; }
    auto operator<=>(const PlayerRef&) const = default;
    static auto Fields(auto& self) { return std::tie(self.id); }
};

// A networked object of one session.
struct NetworkId {
    PlayerRef spawner;         // nobody for an object of the scene
    std::uint32_t serial = 0;  // from 1

    PlayerRef Owner(PlayerRef master) const { return spawner ? spawner : master; }
    auto operator<=>(const NetworkId&) const = default;
    static auto Fields(auto& self) { return std::tie(self.spawner, self.serial); }
};

// One of a networked object's behaviours.
struct BehaviourId {
    NetworkId object;
    std::uint16_t number = 0;  // from 1; 0 is none

    explicit operator bool() const { return number != 0; }
    static auto Fields(auto& self) { return std::tie(self.object, self.number); }
};

}  // namespace Quorvane
