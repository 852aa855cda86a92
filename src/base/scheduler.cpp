/*
 * Drives each fiber from one wait to the next. Resuming clears the old wait, so a fiber that comes
 * back without a new one has ended and its root frame is destroyed. Resume makes one pass over
 * every wait of its point, then repeats for result waits until a pass moves nothing, and only then
 * drops ended fibers from the list.
 */
#include "base/scheduler.h"

#include <utility>

namespace Quorvane {
namespace {

void End(Fiber& fiber) {
    fiber.wait = nullptr;
    // Root is emptied before the frame goes, so destructors in that frame already see the fiber as
    // ended.
    if (fiber.root) std::exchange(fiber.root, {}).destroy();
}

void Run(Fiber& fiber) {
    fiber.wait = nullptr;
    fiber.innermost.resume();
    if (!fiber.wait) End(fiber);
}

}  // namespace

void Scheduler::Start(std::shared_ptr<Fiber> fiber) {
    Fiber& started = *fibers.emplace_back(std::move(fiber));
    started.innermost = started.root;
    Run(started);
}

void Scheduler::Resume(ResumePoint point) {
    bool progress = ResumeReady(point, false);
    while (progress) progress = ResumeReady(point, true);
    std::erase_if(fibers, [](const auto& fiber) { return !fiber->root; });
}

bool Scheduler::ResumeReady(ResumePoint point, bool resultsOnly) {
    bool progress = false;
    // Fibers that start during the pass join the next one.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        // The list holds pointers, so this reference stays good when a resumed fiber starts
        // another and the list grows.
        Fiber& fiber = *fibers[i];
        const Wait* wait = fiber.wait;
        if (!wait) continue;

        if (!fiber.IsRunning()) {
            End(fiber);
            progress = true;
        } else if (wait->point == point && (wait->awaitsResult || !resultsOnly) && wait->IsOver()) {
            Run(fiber);
            progress = true;
        }
    }
    return progress;
}

void Scheduler::Clear() {
    for (const auto& fiber : std::exchange(fibers, {})) End(*fiber);
}

}  // namespace Quorvane
