/*
 * Checks when components are told of each stage of their lives, and what loads, parents and tweens
 * do to objects. Probes write each call, with their object's name, into one journal that the
 * fixture holds, and a case steps the device and compares the order. Handles show whether an
 * object is still there, since they turn false once it is gone.
 */
#include "engine/scene/singleton.h"
#include "engine/scene/tweens.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    // Keeps a reference, so the journal has to outlive the probe.
    explicit Probe(Journal& journal) : journal(journal) {}

private:
    void Note(const char* call) { journal.push_back(GetObject().name + " " + call); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal;
};

struct EarlyProbe : Probe {
    // Lower numbers go first, which lets this probe wake before one on its parent.
    static constexpr int kExecutionOrder = -100;
    using Probe::Probe;
};

struct Lasting : Singleton<Lasting> {
    void OnWake() override { BecomeLastingInstance(); }
};

struct LifecycleTest : DeviceTest {
    // Probes write to the journal even as they are destroyed. They must go here, while it still
    // exists, and not in the base class's destructor, which runs after the journal is gone. The
    // step carries the destruction out.
    ~LifecycleTest() override {
        app.scenes.Root().DestroyChildren();
        Step();
    }
    Journal journal;
};

TEST_F(LifecycleTest, ATemplateWakesWholeAndByExecutionOrder) {
    Object& built = Instantiate({"a", [&](Object& object) {
                                     object.Add<Probe>(journal);
                                     object.AddChild("early").Add<EarlyProbe>(journal);
                                     Object& hidden = object.AddChild("hidden");
                                     hidden.Add<Probe>(journal);
                                     hidden.SetActive(false);
                                     // Nothing wakes while the template is still being built.
                                     EXPECT_TRUE(journal.empty());
                                 }});
    Step();
    // Each component wakes and is enabled in one go, then all start, then all get their frame. The
    // hidden one appears nowhere. The exchange empties the journal for the second half.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("early wake", "early enable", "a wake", "a enable",
                                                        "early start", "a start", "early frame", "a frame"));

    const Handle<Object> child = built.Find("early");
    built.Destroy();
    // Destroy takes effect during the next step, so the handle still holds here.
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
    // Going away follows the tree, parent first, and not the execution order.
    EXPECT_THAT(journal, ElementsAre("a disable", "early disable", "a destroy", "early destroy"));
}

TEST_F(LifecycleTest, AComponentStartsOnceAndGetsNoFramesWhileDisabled) {
    Probe& probe = CreateObject("a").Add<Probe>(journal);
    // Disabled before the first step, so it has not started yet.
    probe.SetEnabled(false);
    Step();
    probe.SetEnabled(true);
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    Step();
    EXPECT_EQ(std::ranges::count(journal, "a start"), 1);
    // Only the second step finds it enabled, and being hidden and shown again in between adds no
    // second start.
    EXPECT_EQ(std::ranges::count(journal, "a frame"), 1);
}

TEST_F(LifecycleTest, TheFirstLastingSingletonSurvivesLoadsAndBelongsToItsDevice) {
    app.scenes.Register({"Menu", 0, [](Object& root) { root.AddChild("Keeper").Add<Lasting>(); }});
    app.scenes.Load("Menu");
    Step();
    const Handle<Lasting> first = Lasting::instance();
    const Handle<Object> passing = CreateObject("Passing");

    // Index 0 is the same menu, so its builder adds a second keeper, which has to give way to the
    // first.
    app.scenes.Load(0);
    Step(2);
    EXPECT_FALSE(passing);
    EXPECT_THAT(app.scenes.FindComponents<Lasting>(true), ElementsAre(first.Get()));
    // The other device has a world of its own, in which no instance has woken.
    EXPECT_EQ(AddDevice().With(Lasting::instance), nullptr);
    EXPECT_FALSE(app.scenes.Load("Nowhere"));
}

TEST_F(LifecycleTest, TransformsFollowTheirParentsInALeftHandedWorld) {
    Object& parent = CreateObject("Parent");
    Object& child = parent.AddChild("Child");
    child.SetLocalPosition(kForward);
    ASSERT_EQ(child.Position(), kForward);

    parent.SetPose({0, 5, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    // The turn takes forward to +x, the scale doubles it to 2, and the parent's height adds 5.
    EXPECT_LT(Distance(child.Position(), {2, 5, 0}), 1e-5f);

    // The world pose is kept, so the local values take over what the parent gave, its scale
    // included.
    child.SetParent(nullptr, true);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 5, 0}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(LifecycleTest, TweensOutlastHidingButNotKillingAndAShakeLeavesNoOffset) {
    Object& object = CreateObject("Target");
    int calls = 0;
    app.clock.timeScale = 0;
    Tweens::DelayedCall(
        object, 1, [&] { calls += 1; }, Tweens::TimeBase::Real);
    // Adds 10, so that the sum tells which calls ran: 1 for the real-time one alone, 11 for both.
    Tweens::DelayedCall(object, 1, [&] { calls += 10; });
    Tweens::ShakePosition(object, 5, Vec3(1));
    object.SetActive(false);
    Run(1.1f);
    // The shake goes on although game time stands still and the object is hidden.
    EXPECT_GT(Length(object.Position()), 0.01f);

    app.clock.timeScale = 1;
    // Without this the call on game time would run within the next two seconds.
    Tweens::Kill(object);
    Run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(Length(object.Position()), 1e-5f);

    Tweens::Jump(object, {4, 0, 0}, 2, 1, 1);
    Run(0.5f);
    // Half of the one second: 2 of the 4 m along, and at the top of the 2 m jump.
    EXPECT_LT(Distance(object.Position(), {2, 2, 0}), 0.01f);
}

}  // namespace
}  // namespace Quorvane::Testing
