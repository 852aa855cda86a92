#pragma once

#include <tuple>

namespace Quorvane {

// A countdown on the session's clock. As a networked property it is sent once, and every peer sees it run.
class TickTimer {
public:
    // A default one is not running.
    static TickTimer FromSeconds(float seconds);

    // Set, even if it has expired since.
    bool IsRunning() const { return endTick > 0; }
    bool Expired() const;
    float RemainingTime() const;  // 0 unless it is counting

    bool operator==(const TickTimer&) const = default;
    static auto Fields(auto& self) { return std::tie(self.endTick); }

private:
    int endTick = 0;
};

}  // namespace Quorvane
