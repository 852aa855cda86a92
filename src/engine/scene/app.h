#pragma once

#include <array>

#include "base/context.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/services.h"
#include "engine/scene/template.h"

namespace Quorvane {

// Where the engine's systems take their turn in a frame, around the components' own calls.
enum class Phase {
    Receive,  // HTTP answers, network messages
    Input,
    // For each fixed step: OnFixedStep, then
    Physics,
    // OnFrame, then routines, tasks and tweens, then
    Animate,
    // OnLateFrame, then
    Cameras,
    Present,  // layout, sound, particles
    // Routines that wait for the end of the frame, then
    Send,
    // Destruction, and a scene load if one was asked for.
};

// One device: its time, scenes and services. A process may hold many; game code sees the current one.
class App final : public Context {
public:
    App(std::uint64_t seed, DateTime now) : Context(seed, now) {}
    ~App();

    static App& Current() { return static_cast<App&>(Context::Current()); }

    // Runs one frame, with this as the current device. Drawing is the host's business.
    void Step(float realSeconds);

    Signal<>& During(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }
    // How far this frame lies between the last fixed step and the next, 0..1.
    float FixedStepFraction() const { return static_cast<float>(unsimulated) / Clock::kFixedStep; }

    // Asks the host to raise `onQuit` and stop after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    Services services;
    Scenes scenes;
    Lifecycle lifecycle;

    Signal<bool> onPause;
    Signal<bool> onFocus;
    Signal<> onQuit;

private:
    void RunFixedSteps();

    std::array<Signal<>, static_cast<std::size_t>(Phase::Send) + 1> phases;
    double unsimulated = 0;
    bool quitting = false;
};

// The current device's service of that type.
template <class T>
T& Service() {
    return App::Current().services.Get<T>();
}

// Empty when the device has none, such as a window when it is headless.
template <class T>
T* FindService() {
    return App::Current().services.Find<T>();
}

}  // namespace Quorvane
