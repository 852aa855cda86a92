#pragma once

#include <optional>

#include "net/math_codecs.h"

namespace Quorvane {

struct TimedPose {
    std::uint32_t milliseconds = 0;  // on the session's clock
    NetworkPose pose;

    double Seconds() const { return milliseconds / 1000.0; }
    bool operator==(const TimedPose&) const = default;
    static auto Fields(auto& self) { return std::tie(self.milliseconds, self.pose); }
};

// Plays an owner's poses back smoothly, a little later than they arrive.
class PoseTrack {
public:
    // Starts again from a pose at rest.
    void Reset(const TimedPose& start);
    // One that is older than the newest is passed over. `isPunctual`: it came the quick way, and shows the delay.
    void Add(const TimedPose& next, double now, bool isPunctual);

    // Nothing while there is nothing new to show. Poses more than `snapDistance` apart are not blended.
    std::optional<NetworkPose> Play(double now, float snapDistance);
    bool IsPlaying() const { return keys.size() > 1; }
    const NetworkPose& Newest() const { return keys.back().pose; }
    // In metres a second; zero at rest.
    Vec3 Velocity() const;

private:
    struct Key {
        double time = 0;
        NetworkPose pose;
    };

    std::vector<Key> keys{Key{}};  // the first is the last one passed
    double delay = 0;
};

}  // namespace Quorvane
