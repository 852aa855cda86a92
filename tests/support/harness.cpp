#include "support/harness.h"

namespace Quorvane::Testing {

Device& Harness::AddDevice(std::shared_ptr<Preferences> preferences) {
    return devices.emplace_back(nextSeed++, Now(), std::move(preferences));
}

void Harness::RemoveDevice(Device& device) {
    devices.remove_if([&](const Device& other) { return &other == &device; });
}

void Harness::Step(int frames) {
    for (; frames > 0; --frames) {
        elapsed += frameSeconds;
        onStep.Emit(frameSeconds);
        for (Device& device : devices) device.app.Step(frameSeconds);
    }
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
