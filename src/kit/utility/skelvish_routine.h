#pragma once

#include <map>

#include "engine/scene/singleton.h"

namespace Quorvane {
class Animator;
struct AnimationClip;
}  // namespace Quorvane

namespace Quorvane::Vantrel {

// Runs routines for callers that may be hidden or destroyed meanwhile. It lasts for the whole run.
class SkelvishRoutine final : public Singleton<SkelvishRoutine> {
public:
    using Action = std::function<void()>;

    // Made on first use.
    static SkelvishRoutine* Instance();

    // `OnComplete` is not called for a routine that is stopped. An ID that is not empty tags it for `Stop`.
    static RoutineHandle Play(const std::string& customID, Routine routine, Action OnComplete = {});
    static RoutineHandle Play(Routine routine, Action OnComplete = {}) {
        return Play({}, std::move(routine), std::move(OnComplete));
    }

    // All at once.
    static RoutineHandle PlayGroup(const std::string& customID, Action OnComplete, std::vector<Routine> routines);
    static RoutineHandle PlayGroup(Action OnComplete, std::vector<Routine> routines) {
        return PlayGroup({}, std::move(OnComplete), std::move(routines));
    }
    static RoutineHandle PlayGroup(const std::string& customID, std::vector<Routine> routines) {
        return PlayGroup(customID, {}, std::move(routines));
    }

    // One after another.
    static RoutineHandle Queue(std::vector<Routine> routineOrder);
    // One at the end of each frame.
    static RoutineHandle QueueFrames(std::vector<Action> routineOrder);
    // At the end of this frame.
    static RoutineHandle OnNextFrame(Action action) { return QueueFrames({std::move(action)}); }
    static void CallWhen(std::function<bool()> condition, Action action);

    static void Stop(const std::string& customID);
    static void Stop(const RoutineHandle& routine, const std::string& customID = {});
    // True from the first `Play` under the ID until its `Stop`, also when its routines have ended.
    static bool IsRoutinePlaying(const std::string& ID);

    // These end at once for a length of 0 or less.
    static Routine WaitForScaledSeconds(float seconds);
    static Routine WaitForUnscaledSeconds(float seconds);
    static Routine QuickRealWait() { return WaitForUnscaledSeconds(0.1f); }
    // Plays the state named like the clip. It ends at once without a clip, or when the animator is hidden.
    static Routine WaitForAnimation(Handle<Animator> animator, const AnimationClip* clip);

private:
    void OnWake() override { BecomeLastingInstance(); }

    std::map<std::string, std::vector<RoutineHandle>> customIDRoutines;
};

}  // namespace Quorvane::Vantrel
