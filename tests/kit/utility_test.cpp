/*
 * Checks the kit's helpers: number and geometry functions, row containers, scheduled routines and
 * the two kinds of object pool. The pure functions are compared with values worked out by hand.
 * The routine and pool tests depend on elapsed time, so the lengths passed to Run are chosen to
 * fall between the moments at which something ends. The pool tests share kSpark, whose objects go
 * back to their pool after one second.
 */
#include <climits>

#include "engine/content/content.h"
#include "kit/pools/object_pooler.h"
#include "kit/pools/skelvish_pool.h"
#include "kit/utility/misc.h"
#include "kit/utility/skelvish_editor.h"
#include "kit/utility/skelvish_geometry.h"
#include "kit/utility/skelvish_math.h"
#include "kit/utility/skelvish_routine.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using namespace SkelvishMath;
using testing::ElementsAre;

using UtilityTest = DeviceTest;

const Template kSpark{"Spark", [](Object& object) { object.Add<ReturnToPool>(1.f); }};

TEST_F(UtilityTest, NumbersRoundToEvenAndJoin) {
    for (const auto& [value, rounded] :
         {std::pair(0.5f, 0), {1.5f, 2}, {2.5f, 2}, {-3.5f, -4}, {2.4999f, 2}, {INFINITY, INT_MIN}}) {
        EXPECT_EQ(ToInt(value), rounded) << value;
    }
    EXPECT_EQ(Concat(std::array{12, 0, 5}), 1205);
    // A quarter of the way through three angles is halfway along the first leg. From 350 to 10 the
    // short way is +20, so the result is 350 + 10 = 360, not wrapped to 0.
    EXPECT_FLOAT_EQ(LerpAngleThree(350, 10, 90, 0.25f), 360);
    EXPECT_EQ(InverseLerpIndex(std::array{1, 2, 3, 4}, 3), 3);
    EXPECT_EQ(SkelvishEditor::ToDebugString(std::map<int, char>{{1, 'a'}}), "\n1 => a\n");

    std::vector used{1, 3};
    EXPECT_EQ(QVN::Utilities::Misc::GetUnusedRandomInt(1, 3, used), 2);
    // The first call added its 2 to `used`, so nothing between 1 and 3 is left.
    EXPECT_THROW(QVN::Utilities::Misc::GetUnusedRandomInt(1, 3, used), std::out_of_range);
}

TEST_F(UtilityTest, GeometryWorksInTheWorldsFrame) {
    // Turned by 45 degrees, the box has its long side along x = z. The first point lies on that
    // line, 2.83 from the origin, and its height of 9 doesn't count; the second is as far out, but
    // across the narrow side.
    EXPECT_TRUE(IsWithinBoxXZ({2, 9, 2}, Vec3(0), {1, 1, 6}, 45));
    EXPECT_FALSE(IsWithinBoxXZ({-2, 0, 2}, Vec3(0), {1, 1, 6}, 45));
    // The point is 45 degrees off forward, and a cone of 60 reaches 30 to either side. The
    // triangle accepts the same arguments, so the two tests can't be swapped.
    EXPECT_FALSE(IsWithinConeXZ({1, 0, 1}, Vec3(0), kForward, 60, 5));
    EXPECT_TRUE(IsWithinTriangleXZ({1, 0, 1}, Vec3(0), kForward, 60, 5));
    EXPECT_LT(AngleBetween(glm::normalize(ClampRotation(Euler(0, 80, 0), Vec3(30))), Euler(0, 30, 0)), 0.01f);
    // Direction and length are both blended: halfway from length 1 to length 3 is 2, and (1, 1, 0)
    // times the root of 2 has that length.
    EXPECT_LT(Distance(SLerpThree(kRight, kUp * 3.f, kForward, 0.25f), Vec3(1, 1, 0) * std::sqrt(2.f)), 1e-4f);
    // The last two arguments are offsets from the ends, so the controls are (0, 1) and (1, 1). The
    // middle of three points is (3 * (0, 1) + 3 * (1, 1) + (1, 0)) / 8 = (0.5, 0.75).
    EXPECT_EQ(CreateBezier(Vec3(0), kRight, kUp, kUp, 3)[1], Vec3(0.5f, 0.75f, 0));
}

TEST_F(UtilityTest, AContainerShowsExactlyItsFirstRows) {
    Object& container = CreateObject("Rows");
    const auto shownAfter = [&](int count) {
        QVN::Utilities::Misc::ResizeContainer(container, count, {"Row"});
        std::vector<bool> shown;
        for (const Object* row : container.Children()) shown.push_back(row->IsActive());
        return shown;
    };
    EXPECT_THAT(shownAfter(3), ElementsAre(true, true, true));
    // Surplus rows are hidden and stay as children, to be shown again when the count grows.
    EXPECT_THAT(shownAfter(1), ElementsAre(true, false, false));
    EXPECT_THAT(shownAfter(4), ElementsAre(true, true, true, true));
}

TEST_F(UtilityTest, ScheduledRoutinesRunTogetherOrInTurnAndStopByTheirId) {
    const auto waits = [] {
        std::vector<Routine> routines(3);
        // The middle entry is left empty on purpose, as a group and a queue must both cope with
        // one. Together the waits last 2 s, in turn 3 s, so after 2.5 s the group is over and the
        // queue isn't.
        routines[0] = SkelvishRoutine::WaitForScaledSeconds(1);
        routines[2] = SkelvishRoutine::WaitForScaledSeconds(2);
        return routines;
    };
    std::vector<std::string> done;
    SkelvishRoutine::PlayGroup(
        "group", [&] { done.push_back("group"); }, waits());
    SkelvishRoutine::Play("stopped", SkelvishRoutine::WaitForScaledSeconds(1), [&] { done.push_back("stopped"); });
    SkelvishRoutine::QueueFrames({[&] { done.push_back("one"); }, [&] { done.push_back("two"); }});
    const RoutineHandle queue = SkelvishRoutine::Queue(waits());
    SkelvishRoutine::Stop("stopped");
    Step();
    EXPECT_THAT(done, ElementsAre("one"));

    Run(2.5f);
    EXPECT_THAT(done, ElementsAre("one", "two", "group"));
    // The group's callback has already run, yet its id still reads as playing.
    EXPECT_TRUE(SkelvishRoutine::IsRoutinePlaying("group"));
    EXPECT_FALSE(SkelvishRoutine::IsRoutinePlaying("stopped"));
    EXPECT_TRUE(queue.IsRunning());
    Run(0.6f);
    EXPECT_FALSE(queue.IsRunning());
}

TEST_F(UtilityTest, ARingPoolRestartsItsOldestObject) {
    const auto makePooler = [](std::vector<ObjectPooler::Pool> pools) {
        Instantiate({"Pooler", [&](Object& object) { object.Add<ObjectPooler>().pools = pools; }});
    };
    EXPECT_THROW(makePooler({{"Debris", kSpark, 0}}), ContentError);
    EXPECT_THROW(makePooler({{"Debris", kSpark, 1}, {"Debris", kSpark, 1}}), ContentError);
    makePooler({{"Debris", kSpark, 2}});

    ObjectPooler& pooler = *ObjectPooler::Instance();
    const Object* first = pooler.SpawnFromPool("Debris", kUp);
    const Object* second = pooler.SpawnFromPool("Debris", kUp);
    Run(0.6f);
    // Both objects are in use after 0.6 s, so the ring takes back the older one and restarts its
    // one-second life. At 1.2 s that one is 0.6 s old, while the second ran out at 1 s.
    EXPECT_EQ(pooler.SpawnFromPool("Debris", kRight), first);
    Run(0.6f);
    EXPECT_TRUE(first->IsActive() && first->Position() == kRight);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(pooler.SpawnFromPool("Unknown", kUp), nullptr);
}

TEST_F(UtilityTest, AQueuePoolGrowsUnlessItIsLimitedAndTakesItsObjectsBack) {
    Object* spawned = nullptr;
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(SkelvishPool::TrySpawn(kSpark, kUp, spawned));
    EXPECT_EQ(SkelvishPool::GetActiveCount(kSpark), 11);
    Run(1.1f);
    EXPECT_EQ(SkelvishPool::GetActiveCount(kSpark), 0);

    const Template rare{"Rare", kSpark.build};
    // Limited to a single object, this pool refuses a second spawn until DespawnAll has returned
    // the first. Sharing kSpark's build function doesn't make it share kSpark's pool.
    SkelvishPool::CreatePool(rare, 1, true);
    ReturnToPool* component = nullptr;
    EXPECT_TRUE(SkelvishPool::TrySpawn(rare, kUp, component));
    EXPECT_FALSE(SkelvishPool::TrySpawn(rare, kUp, spawned));
    EXPECT_TRUE(device.Logged("No available object to dequeue forRare"));
    SkelvishPool::DespawnAll(component->GetObject());
    EXPECT_TRUE(SkelvishPool::TrySpawn(rare, kUp, spawned));
}

}  // namespace
}  // namespace Quorvane::Testing
