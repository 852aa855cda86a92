#include "engine/scene/app.h"

#include "base/dispatcher.h"

namespace Quorvane {

// Objects go first, while the services that they say farewell to still stand.
App::~App() {
    const Scope scope(*this);
    while (scenes.ObjectCount() > 0) {
        scenes.Root().DestroyChildren();
        scenes.KeptRoot().DestroyChildren();
        lifecycle.FreeDestroyed();
    }
    scheduler.Clear();
    services.Clear();
}

void App::Step(float realSeconds) {
    const Scope scope(*this);
    clock.Advance(realSeconds);

    mainThread->RunPosted();
    During(Phase::Receive).Emit();
    During(Phase::Input).Emit();
    RunFixedSteps();

    lifecycle.RunFrame();
    scheduler.Resume(ResumePoint::Frame);
    During(Phase::Animate).Emit();
    lifecycle.RunLateFrame();
    During(Phase::Cameras).Emit();
    During(Phase::Present).Emit();

    scheduler.Resume(ResumePoint::EndOfFrame);
    During(Phase::Send).Emit();
    lifecycle.FreeDestroyed();
    scenes.FinishLoad(lifecycle);
}

// During a fixed step the clock's `deltaTime` is the step's length.
void App::RunFixedSteps() {
    const float frameTime = std::exchange(clock.deltaTime, Clock::kFixedStep);
    for (unsimulated += frameTime; unsimulated >= Clock::kFixedStep; unsimulated -= Clock::kFixedStep) {
        lifecycle.RunFixedStep();
        During(Phase::Physics).Emit();
        scheduler.Resume(ResumePoint::FixedStep);
    }
    clock.deltaTime = frameTime;
}

}  // namespace Quorvane
