/*
 * Runs the shots as a coroutine that makes one camera's object active, waits, and goes on to the
 * next, until the list ends or `Stop` breaks it off.
 */
#include "engine/camera/shot_sequence.h"

#include "base/waits.h"

namespace Quorvane {

void ShotSequence::Play() {
    Stop();
    StartRoutine(Run());
}

void ShotSequence::Stop() {
    StopAllRoutines();
    Show(nullptr);
    playing = false;
}

Routine ShotSequence::Run() {
    playing = true;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        Show(shots[i].camera);
        co_await Seconds(shots[i].seconds);
    }
    Show(nullptr);
    playing = false;
    onFinished.Emit();
}

void ShotSequence::Show(VirtualCamera* camera) {
    // Off before on, so that a camera used in two successive shots is enabled anew.
    if (shown) shown->GetObject().SetActive(false);
    shown = camera;
    if (shown) shown->GetObject().SetActive(true);
}

}  // namespace Quorvane
