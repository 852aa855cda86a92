#pragma once

#include <functional>

#include "base/clock.h"
#include "base/scheduler.h"

namespace Quorvane {

// Ends in the first later frame by which a length of time has passed.
class TimedWait : public Wait {
public:
    bool IsOver() const override { return clock.frame > startFrame && reading >= deadline; }

protected:
    // The slack keeps rounding from costing a frame when the length is a whole number of them.
    TimedWait(const double& reading, double seconds) : reading(reading), deadline(reading + seconds - 1e-4) {}
    ~TimedWait() = default;

private:
    const Clock& clock = Time();
    std::uint64_t startFrame = clock.frame;
    const double& reading;
    double deadline;
};

// Game time.
struct Seconds final : TimedWait {
    explicit Seconds(double seconds) : TimedWait(Time().time, seconds) {}
};

// Ignores the time scale.
struct RealSeconds final : TimedWait {
    explicit RealSeconds(double seconds) : TimedWait(Time().realTime, seconds) {}
};

struct NextFrame final : TimedWait {
    NextFrame() : TimedWait(Time().realTime, 0) {}
};

struct EndOfFrame final : Wait {
    EndOfFrame() { point = ResumePoint::EndOfFrame; }
    bool IsOver() const override { return true; }
};

struct NextFixedStep final : Wait {
    NextFixedStep() { point = ResumePoint::FixedStep; }
    bool IsOver() const override { return true; }
};

// Tests its condition at once, and then every frame.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) { awaitsResult = true; }
    bool IsOver() const override { return condition(); }

private:
    std::function<bool()> condition;
};

}  // namespace Quorvane
