/*
 * Runs timed changes as routines, listed in one Registry so that Kill can find them by target.
 * Over and DelayedCall start the two basic routines; ShakePosition and Jump are curves handed to
 * Over. The routines check a LifeWatch before they call back, so a callback can use its target
 * without checking.
 */
#include "engine/scene/tweens.h"

#include "engine/scene/app.h"

namespace Quorvane::Tweens {
namespace {

struct Registry {
    std::vector<RoutineHandle> running;
};

RoutineHandle Start(const Tracked& target, Routine routine) {
    return std::move(routine).Start(target.Watch(), Service<Registry>().running);
}

Routine RunOver(LifeWatch target, float seconds, std::function<void(float)> apply, TimeBase timeBase) {
    // A reference, so each pass after NextFrame reads the clock anew.
    const double& now = timeBase == TimeBase::Real ? Time().realTime : Time().time;
    // With `seconds` at 0 the loop is skipped, which also avoids dividing by 0, and only apply(1)
    // runs.
    for (const double start = now; now - start < seconds && target.IsAlive(); co_await NextFrame()) {
        apply(static_cast<float>((now - start) / seconds));
    }
    if (target.IsAlive()) apply(1);
}

Routine RunDelayed(LifeWatch target, float seconds, std::function<void()> action, TimeBase timeBase) {
    if (timeBase == TimeBase::Real) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
    if (target.IsAlive()) action();
}

// An offset on top of an object's own local position, taken back when this ends.
class Displacement {
public:
    explicit Displacement(Object& target) : target(target) {}
    Displacement(const Displacement&) = delete;
    ~Displacement() { Set(Vec3(0)); }

    void Set(Vec3 offset) {
        // Only the change is added, so other movement survives: going from an offset of 1 to 3
        // moves the object by 2.
        if (target) target->SetLocalPosition(target->LocalPosition() + offset - std::exchange(applied, offset));
    }

private:
    Handle<Object> target;
    Vec3 applied{0};
};

}  // namespace

RoutineHandle DelayedCall(const Tracked& target, float seconds, std::function<void()> action, TimeBase timeBase) {
    return Start(target, RunDelayed(target.Watch(), seconds, std::move(action), timeBase));
}

RoutineHandle Over(const Tracked& target, float seconds, std::function<void(float)> apply, TimeBase timeBase) {
    return Start(target, RunOver(target.Watch(), seconds, std::move(apply), timeBase));
}

RoutineHandle ShakePosition(Object& target, float seconds, Vec3 strength, float shakesPerSecond) {
    const Vec3 phase{Chance().Range(0.f, 2 * kPi), Chance().Range(0.f, 2 * kPi), Chance().Range(0.f, 2 * kPi)};
    // Unequal rates keep the axes from moving as one.
    const Vec3 sweep = Vec3(1, 1.31f, 0.83f) * (2 * kPi * shakesPerSecond * seconds);
    // Shared, because std::function needs a callable that can be copied; the offset is taken back
    // when the last copy goes, however the tween ends.
    return Over(target, seconds, [=, displacement = std::make_shared<Displacement>(target)](float t) {
        const Vec3 angle = phase + sweep * t;
        displacement->Set(strength * (1 - t) * Vec3(std::sin(angle.x), std::sin(angle.y), std::sin(angle.z)));
    });
}

RoutineHandle Jump(Object& target, Vec3 end, float height, int jumps, float seconds) {
    return Over(target, seconds, [=, &target, start = target.Position()](float t) {
        // With 2 jumps, t = 0.25 gives an arc of 0.5 and the full `height`, as 4 * 0.5 * 0.5 is 1.
        // At t = 1 the arc is 0, so it lands on `end`.
        const float arc = glm::fract(t * static_cast<float>(jumps));
        target.SetPosition(Lerp(start, end, t) + kUp * (4 * height * arc * (1 - arc)));
    });
}

void Kill(const Tracked& target) {
    for (const RoutineHandle& tween : Service<Registry>().running) {
        if (tween.BelongsTo(target)) tween.Stop();
    }
}

}  // namespace Quorvane::Tweens
