#pragma once

#include "net/network_runner.h"

namespace Quorvane::Vantrel {

// The hub: traces whatever the runner on its object reports, and raises it again for the game.
class NetworkRunnerEvents : public Component, public RunnerSignals {
public:
    // Also passes on what `source` raises, for as long as both live.
    void Listen(RunnerSignals& source);

    void OnWake() override;

private:
    template <class... Args>
    void Forward(RunnerSignals& source, Event<Args...> RunnerSignals::*event, const char* trace);
};

}  // namespace Quorvane::Vantrel
