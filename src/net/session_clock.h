#pragma once

namespace Quorvane {

inline constexpr int kTicksPerSecond = 30;

// The age of the session, on which its peers agree to within a tick or two. It follows real time and never goes back.
class SessionClock {
public:
    double Seconds() const;
    int Tick() const { return static_cast<int>(Seconds() * kTicksPerSecond + 1e-3); }

    void Start(double sessionAge);
    // Takes in the relay's answer to a ping.
    void Correct(double sessionAge, double roundTrip);

private:
    double offset = 0;
    double floor = 0;
    double usualRoundTrip = -1;
};

}  // namespace Quorvane
