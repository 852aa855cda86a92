#include "kit/utility/skelvish_routine.h"

#include "engine/animation/animator.h"

namespace Quorvane::Vantrel {
namespace {

using Action = SkelvishRoutine::Action;

Routine ThenCall(Routine routine, Action action) {
    co_await routine;
    if (action) action();
}

Routine Together(std::vector<Routine> routines) {
    std::vector<RoutineHandle> started;
    for (Routine& routine : routines) started.push_back(SkelvishRoutine::Play(std::move(routine)));
    for (const RoutineHandle& handle : started) co_await handle;
}

Routine InTurn(std::vector<Routine> routines) {
    for (Routine& routine : routines) co_await SkelvishRoutine::Play(std::move(routine));
}

Routine FrameByFrame(std::vector<Action> actions) {
    for (const Action& action : actions) {
        co_await EndOfFrame();
        if (action) action();
    }
}

Routine WaitUntil(std::function<bool()> condition) {
    co_await Until(std::move(condition));
}

}  // namespace

SkelvishRoutine* SkelvishRoutine::Instance() {
    if (SkelvishRoutine* known = instance()) return known;
    SkelvishRoutine* found = App::Current().scenes.FindComponent<SkelvishRoutine>();
    if (!found) found = &CreateObject("Skelvish Routine").Add<SkelvishRoutine>();
    found->BecomeLastingInstance();
    return found;
}

RoutineHandle SkelvishRoutine::Play(const std::string& customID, Routine routine, Action OnComplete) {
    SkelvishRoutine& scheduler = *Instance();
    RoutineHandle handle = scheduler.StartRoutine(ThenCall(std::move(routine), std::move(OnComplete)));
    if (!customID.empty()) scheduler.customIDRoutines[customID].push_back(handle);
    return handle;
}

RoutineHandle SkelvishRoutine::PlayGroup(const std::string& customID, Action OnComplete,
                                         std::vector<Routine> routines) {
    return Play(customID, Together(std::move(routines)), std::move(OnComplete));
}

RoutineHandle SkelvishRoutine::Queue(std::vector<Routine> routineOrder) {
    return Play(InTurn(std::move(routineOrder)));
}

RoutineHandle SkelvishRoutine::QueueFrames(std::vector<Action> routineOrder) {
    return Play(FrameByFrame(std::move(routineOrder)));
}

void SkelvishRoutine::CallWhen(std::function<bool()> condition, Action action) {
    Play(WaitUntil(std::move(condition)), std::move(action));
}

void SkelvishRoutine::Stop(const std::string& customID) {
    if (!IsRoutinePlaying(customID)) return;
    std::ranges::for_each(instance()->customIDRoutines.extract(customID).mapped(), &RoutineHandle::Stop);
}

void SkelvishRoutine::Stop(const RoutineHandle& routine, const std::string& customID) {
    Stop(customID);
    routine.Stop();
}

bool SkelvishRoutine::IsRoutinePlaying(const std::string& ID) {
    return instance() && instance()->customIDRoutines.contains(ID);
}

Routine SkelvishRoutine::WaitForScaledSeconds(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
}

Routine SkelvishRoutine::WaitForUnscaledSeconds(float seconds) {
    if (seconds > 0) co_await RealSeconds(seconds);
}

Routine SkelvishRoutine::WaitForAnimation(Handle<Animator> animator, const AnimationClip* clip) {
    if (!clip || !animator || !animator->GetObject().IsShown()) co_return;
    animator->Play(clip->name);
    co_await EndOfFrame();
    co_await WaitForScaledSeconds(clip->length);
}

}  // namespace Quorvane::Vantrel
