/*
 * Advances a list of devices frame by frame on one shared clock. Each frame moves the clock, emits
 * onStep and then steps the devices in the order they were added, so whatever listens to onStep
 * acts before them.
 */
#include "support/harness.h"

namespace Quorvane::Testing {

Device& Harness::AddDevice(std::shared_ptr<Preferences> preferences) {
    return devices.emplace_back(nextSeed++, Now(), std::move(preferences));
}

void Harness::RemoveDevice(Device& device) {
    // Pauses are keyed by address, which a device added later may be given again.
    pauses.erase(&device);
    devices.remove_if([&](const Device& other) { return &other == &device; });
}

void Harness::Step(int frames) {
    for (; frames > 0; --frames) {
        elapsed += frameSeconds;
        onStep.Emit(frameSeconds);
        for (Device& device : devices) StepDevice(device);
    }
}

void Harness::Pause(Device& device, float seconds) {
    pauses[&device] = {elapsed, elapsed + seconds};
}

void Harness::Resume(const Device& device) {
    if (const auto pause = pauses.find(&device); pause != pauses.end()) pause->second.until = elapsed;
}

void Harness::StepDevice(Device& device) {
    const auto pause = pauses.find(&device);
    if (pause == pauses.end()) return device.app.Step(frameSeconds);
    if (elapsed < pause->second.until) return;
    // Paused for 1 second at 3, a device is skipped until the clock reaches 4 and then steps once
    // by about 1 second.
    const auto gap = static_cast<float>(elapsed - pause->second.from);
    pauses.erase(pause);
    device.app.Step(gap);
}

void Harness::Run(float seconds) {
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (const double deadline = elapsed + seconds; !condition(); Step()) {
        if (elapsed >= deadline) return false;
    }
    return true;
}

}  // namespace Quorvane::Testing
