/*
 * Turns the three conditions for running (woken, enabled, shown) into OnEnable and OnDisable
 * calls, and ties routines to the component that starts them. After a change, SyncRunning compares
 * the outcome with the last one and acts only on a difference.
 */
#include "engine/scene/component.h"

#include "engine/scene/app.h"

namespace Quorvane {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

// Keeps to its timetable, so that late frames do not add up to a drift.
Routine CallRepeatedly(float firstDelay, float interval, std::function<void()> action) {
    // With an interval of 1, a call due at 10 but made at 10.3 is followed by one due at 11. If
    // that one comes only at 12.5, the next is due at 12.5, not 12: the timetable moves on instead
    // of piling up turns.
    for (double due = Time().time + firstDelay;; due = std::max(due + interval, Time().time)) {
        co_await Seconds(due - Time().time);
        action();
    }
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    SyncRunning();
}

void Component::Destroy() {
    if (!IsAlive()) return;
    // Doomed first: IsShown is then false, so SyncRunning below makes the OnDisable call if it was
    // running.
    SetLife(Life::Doomed);
    StopAllRoutines();
    SyncRunning();
    App::Current().lifecycle.Bury(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return IsShown() ? std::move(routine).Start(Watch(), routines) : RoutineHandle();
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Repeat(float firstDelay, float interval, std::function<void()> action) {
    return StartRoutine(CallRepeatedly(firstDelay, interval, std::move(action)));
}

bool Component::IsShown() const {
    return IsAlive() && object->IsShown();
}

void Component::Wake() {
    if (woken || !IsShown()) return;
    woken = true;
    OnWake();
}

void Component::SyncRunning() {
    const bool shouldRun = woken && enabled && IsShown();
    if (running == shouldRun) return;
    running = shouldRun;
    // Switching off and on again before the start queues it twice; `started` is checked again when
    // the queue is run.
    if (running && !started) App::Current().lifecycle.QueueStart(*this);
    running ? OnEnable() : OnDisable();
}

}  // namespace Quorvane
