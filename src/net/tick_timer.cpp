/*
 * Stores a countdown as the absolute tick at which it ends, so expiry and remaining time follow
 * from the world's clock and nothing has to be updated per tick.
 */
#include "net/tick_timer.h"

#include "net/network_world.h"

namespace Quorvane {
namespace {

constexpr float kLongestSeconds = 1e6;

int CurrentTick() {
    return Service<NetworkWorld>().clock.Tick();
}

}  // namespace

TickTimer TickTimer::FromSeconds(float seconds) {
    const auto ticks = static_cast<int>(std::lround(std::clamp(seconds, 0.f, kLongestSeconds) * kTicksPerSecond));
    TickTimer timer;
    // At least 1, because 0 means not running: zero seconds at tick 0 gives 1.
    timer.endTick = std::max(CurrentTick() + ticks, 1);
    return timer;
}

bool TickTimer::Expired() const {
    return IsRunning() && CurrentTick() >= endTick;
}

float TickTimer::RemainingTime() const {
    return IsRunning() && !Expired() ? static_cast<float>(endTick - CurrentTick()) / kTicksPerSecond : 0;
}

}  // namespace Quorvane
