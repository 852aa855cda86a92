/*
 * Checks the rules that routines, tasks and signals keep when time passes, objects go away or
 * exceptions are thrown. A worker component owns the coroutines, and the tests move the app on
 * with Run or Step and then look at what the worker did. Tasks are settled through their sources,
 * once from another thread.
 */
#include <thread>

#include "base/task.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

class Worker : public Component {
public:
    // Waits after the last step too, so Count(2) steps at 0 and 1 seconds and ends at 2.
    Routine Count(int times) {
        for (int i = 0; i < times; ++i) {
            ++steps;
            co_await Seconds(1);
        }
    }

    Routine CountTwice() {
        co_await Count(1);
        co_await Count(2);
        finished = true;
    }

    // The caller's variable is written through a reference and has to outlive the routine.
    Routine DestroyItself(int& reached) {
        co_await NextFrame();
        GetObject().Destroy();
        reached = 1;
        // The condition already holds, so only the destroyed object can keep the routine from
        // going on.
        co_await Until([] { return true; });
        reached = 2;
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine CallThrow() {
        co_await Throw();
        finished = true;
    }

    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    int steps = 0;
    bool finished = false;
};

struct CoroutineTest : DeviceTest {
    Worker& worker = CreateObject("Worker").Add<Worker>();
};

TEST_F(CoroutineTest, ARoutineRunsAtOnceAndNestsInGameTime) {
    // The steps fall at game seconds 0, 1 and 2, and the routine ends at 3. At double speed that
    // is 1.5 seconds of running, and 1.48 stops just short of it.
    app.clock.timeScale = 2;
    const RoutineHandle routine = worker.StartRoutine(worker.CountTwice());
    EXPECT_EQ(worker.steps, 1);
    Run(1.48f);
    EXPECT_EQ(worker.steps, 3);
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_TRUE(worker.finished);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(CoroutineTest, HidingEndsARoutineForGood) {
    worker.StartRoutine(worker.CountTwice());
    worker.GetObject().SetActive(false);
    // Started while hidden, this must not run at all: the single step counted below comes from the
    // first routine, before it was hidden.
    worker.StartRoutine(worker.Count(1));
    worker.GetObject().SetActive(true);
    Run(5);
    EXPECT_EQ(worker.steps, 1);
    // No fibers left means the routines have ended and are not merely paused.
    EXPECT_EQ(app.scheduler.FiberCount(), 0u);
}

TEST_F(CoroutineTest, ARoutineThatDestroysItsObjectEndsAtItsNextWait) {
    int reached = 0;
    worker.StartRoutine(worker.DestroyItself(reached));
    Run(1);
    // The code after Destroy still runs up to the next wait, and nothing beyond it does.
    EXPECT_EQ(reached, 1);
}

TEST_F(CoroutineTest, AnExceptionIsLoggedAndEndsTheCallerToo) {
    worker.StartRoutine(worker.CallThrow());
    Run(1);
    EXPECT_TRUE(device.Logged("broken"));
    EXPECT_FALSE(worker.finished);
}

TEST_F(CoroutineTest, AChainOfTasksEndsInTheFrameAfterAnotherThreadSettlesIt) {
    const TaskSource<int> source;
    const Task<int> result = worker.Double(worker.Double(source.GetTask()));
    std::thread([source] { source.SetResult(3); }).join();
    // The first result stands: a second one is refused and reported by false.
    EXPECT_FALSE(source.SetResult(4));
    // The value is there, but the waiting coroutines go on only in the app's next frame. One step
    // then carries it through both: 3, 6, 12.
    EXPECT_FALSE(result.IsDone());
    Step();
    EXPECT_EQ(result.Result(), 12);
    // Awaiting a task that is already done needs no frame.
    EXPECT_EQ(worker.Double(result).Result(), 24);
}

TEST_F(CoroutineTest, ATaskPassesOnFailuresAndIsCancelledWithItsOwner) {
    const TaskSource<int> failing, late;
    const Task<int> failed = worker.Double(failing.GetTask());
    const Task<int> orphan = worker.Double(late.GetTask());
    failing.SetFailure(std::out_of_range("no"));
    Step();
    EXPECT_THROW(failed.Result(), std::out_of_range);

    worker.Destroy();
    Step();
    // The owner is gone, so a result that comes now cannot revive the task, which stays cancelled.
    late.SetResult(1);
    Step();
    EXPECT_THROW(orphan.Result(), TaskCancelled);
}

TEST_F(CoroutineTest, ASignalSkipsSubscribersThatWentWhileItWasRaised) {
    // Held by pointer so that a subscriber can destroy the signal during its own Emit.
    auto signal = std::make_unique<Signal<int>>();
    std::vector<int> heard;
    signal->Connect(&worker, [&](int) { worker.GetObject().Destroy(); });
    signal->Connect(&worker, [&](int) { heard.push_back(1); });
    signal->Connect([&](int value) {
        heard.push_back(value);
        signal->Connect([&](int) { heard.push_back(3); });
        signal.reset();
    });
    signal->Connect([&](int) { heard.push_back(4); });
    signal->Emit(2);
    // Only the third subscriber is heard. The second went with the worker, the one added during
    // the Emit is not called in it, and the last is skipped because the signal is gone.
    EXPECT_THAT(heard, testing::ElementsAre(2));
}

}  // namespace
}  // namespace Quorvane::Testing
