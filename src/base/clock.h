#pragma once

#include <algorithm>
#include <cstdint>

#include "base/date_time.h"

namespace Quorvane {

// One device's time, in seconds. It stands still within a frame.
struct Clock {
    static constexpr float kFixedStep = 0.02f;
    // A longer hitch slows the game down instead of making it jump.
    static constexpr float kLongestFrame = 0.25f;

    double time = 0;  // game time: follows `timeScale`
    float deltaTime = 0;
    double realTime = 0;
    float realDeltaTime = 0;
    float timeScale = 1;
    std::uint64_t frame = 0;
    DateTime now;

    void Advance(float realSeconds) {
        ++frame;
        realDeltaTime = realSeconds;
        realTime += realSeconds;
        deltaTime = std::min(realSeconds, kLongestFrame) * timeScale;
        time += deltaTime;
        now = now.PlusSeconds(realSeconds);
    }
};

// The clock of the device that is being stepped.
Clock& Time();

}  // namespace Quorvane
