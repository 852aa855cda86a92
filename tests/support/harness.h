#pragma once

#include <list>
#include <map>

#include "support/device.h"

namespace Quorvane::Testing {

// Steps any number of devices together in virtual time.
class Harness {
public:
    explicit Harness(std::uint64_t seed = 1) : nextSeed(seed * 100) {}

    Device& AddDevice(std::shared_ptr<Preferences> preferences = nullptr);
    // As if the battery fell out: it is told nothing first.
    void RemoveDevice(Device& device);

    // The device does nothing for that long, as a phone in the background would, and then takes it as one frame.
    void Pause(Device& device, float seconds);
    // Ends a pause before its time.
    void Resume(const Device& device);

    void Step(int frames = 1);
    void Run(float seconds);
    // False when `seconds` ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    double Elapsed() const { return elapsed; }
    DateTime Now() const { return kStart.PlusSeconds(elapsed); }

    float frameSeconds = 0.02f;
    // Before each frame, with its length: where in-memory servers take their turn.
    Signal<float> onStep;
    std::list<Device> devices;

private:
    struct Gap {
        double from;
        double until;
    };

    void StepDevice(Device& device);

    static constexpr DateTime kStart{1'780'000'000 * DateTime::kTicksPerSecond};

    std::uint64_t nextSeed;
    double elapsed = 0;
    std::map<const Device*, Gap> pauses;
};

}  // namespace Quorvane::Testing
