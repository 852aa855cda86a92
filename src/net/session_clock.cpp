#include "net/session_clock.h"

#include <cmath>

#include "base/clock.h"

namespace Quorvane {
namespace {

// Keeps the count of ticks within an int, whatever a relay says.
constexpr double kLongestAge = 3e7;

}  // namespace

double SessionClock::Seconds() const {
    return std::clamp(Time().realTime + offset, floor, kLongestAge);
}

void SessionClock::Start(double sessionAge) {
    *this = {};
    offset = sessionAge - Time().realTime;
}

// An answer that was held up says little, and errors of less than a tick are not worth a jolt.
void SessionClock::Correct(double sessionAge, double roundTrip) {
    const bool isFirst = usualRoundTrip < 0;
    usualRoundTrip = isFirst ? roundTrip : std::min(roundTrip, usualRoundTrip + 0.01);
    const double error = sessionAge + roundTrip / 2 - (Time().realTime + offset);
    if (roundTrip > usualRoundTrip + 0.05 || std::abs(error) < 1.0 / kTicksPerSecond) return;
    floor = Seconds();
    offset += isFirst ? error : error / 2;
}

}  // namespace Quorvane
