/*
 * Tests the physics world through small scenes built from the fixture's helpers: a sheet of
 * terrain, balls, and character controllers moved by Walk. Game objects are changed directly, then
 * stepped, and the results are read from positions, velocities and the touches a Witness has
 * written down. Many expected numbers follow from the scene's measurements, so moving an object
 * usually means working them out again. Queries are checked without a step in between.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/spring_joint.h"
#include "support/device_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Writes down touches as "+name" and separations as "-name" in the order they come, and keeps
// where its own object stood at the latest touch.
struct Witness : Component, ContactListener {
    void OnTouch(const Contact& contact) override {
        heard.push_back("+" + contact.other.GetObject().name);
        whereTouched = GetObject().Position();
    }
    void OnSeparate(const Contact& contact) override { heard.push_back("-" + contact.other.GetObject().name); }

    std::vector<std::string> heard;
    Vec3 whereTouched{};
};

class PhysicsTest : public Testing::DeviceTest {
protected:
    // A sheet without thickness, 20 m wide, through the given (z, y) points.
    Object& Terrain(const std::vector<Vec2>& profile) {
        std::vector<Vec3> corners;
        // Each pair of neighbouring points gives one strip of two triangles, so three points make
        // 12 corners. A single point gives none.
        for (std::size_t i = 1; i < profile.size(); ++i) {
            const auto at = [&](std::size_t point, float x) { return Vec3(x, profile[point].y, profile[point].x); };
            corners.insert(corners.end(),
                           {at(i - 1, -10), at(i, -10), at(i, 10), at(i - 1, -10), at(i, 10), at(i - 1, 10)});
        }
        Object& terrain = CreateObject("Terrain");
        terrain.Add<MeshCollider>(meshes.emplace_back(corners));
        return terrain;
    }

    static Object& At(std::string name, Vec3 position) {
        Object& object = CreateObject(std::move(name));
        object.SetPosition(position);
        return object;
    }

    static RigidBody& Ball(Vec3 position, float radius = 0.25f) {
        Object& ball = At("Ball", position);
        ball.Add<SphereCollider>(radius);
        return ball.Add<RigidBody>();
    }

    void Walk(CharacterController& walker, Vec3 velocity, float seconds) {
        // Gravity is the caller's task for a controller. On the ground a steady -2 keeps it
        // pressed down, and in the air the fall grows by 15 a second. The limit of 0.01 absorbs
        // the rounding left by repeated subtraction, which could otherwise add a frame.
        for (float fall = 0; seconds > 0.01f; seconds -= frameSeconds) {
            fall = walker.IsGrounded() ? -2 : fall - 15 * frameSeconds;
            walker.Move((velocity + kUp * fall) * frameSeconds);
            Step();
        }
    }

    // A list leaves earlier meshes where they are when another is added, so references to them
    // stay valid.
    std::list<CollisionMesh> meshes;
};

TEST_F(PhysicsTest, ABodyBouncesRestsSleepsAndFallsWhenItsSupportGoes) {
    Object& table = At("Table", {0, -0.5f, 0});
    table.Add<BoxCollider>(Vec3(4, 1, 4));
    RigidBody& ball = Ball({0, 4, 0});
    ball.GetObject().Get<Collider>()->bounciness = 0.5f;

    ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y > 0; }));
    // The ball falls 3.75 from its start to touching the table's top at 0, which gives about 8.6;
    // half of that is left after the bounce.
    EXPECT_NEAR(ball.Velocity().y, 4.3f, 0.4f);
    ASSERT_TRUE(RunUntil([&] { return ball.IsAsleep(); }));
    EXPECT_NEAR(ball.GetObject().Position().y, 0.25f, 0.02f);

    // A sleeping body is not being moved, so it has to be woken when its support goes.
    table.SetActive(false);
    Run(1);
    EXPECT_LT(ball.GetObject().Position().y, -3);
}

TEST_F(PhysicsTest, FlightFollowsTheDocumentedStepEvenWhileTheGameSpinsTheObject) {
    RigidBody& ball = Ball({});
    ball.drag = 0.3f;
    ball.mass = 2;
    ball.AddImpulse({0, 20, 30});

    // The impulse divided by the mass of 2 gives the starting velocity.
    Vec3 position{}, velocity{0, 10, 15};
    for (int step = 0; step < 50; ++step) {
        // One step of 0.02 seconds by hand: gravity first, then drag, then the move with the new
        // velocity. Another order would give other numbers.
        velocity = (velocity + Physics::kGravity * 0.02f) * (1 - 0.3f * 0.02f);
        position += velocity * 0.02f;
        ball.GetObject().SetRotation(Euler(0, step * 5.f, 0));
        Step();
    }
    EXPECT_LT(Distance(ball.Velocity(), velocity), 0.01f);
    EXPECT_LT(Distance(ball.GetObject().Position(), position), 0.3f);  // it is shown up to a step behind
}

TEST_F(PhysicsTest, AFastShotStopsAtAThinWallAndPassesItsShooter) {
    Terrain({{30, -20}, {30, 20}});
    Object& shooter = At("Shooter", {0, -1, 2});
    shooter.Add<CharacterController>();
    // At 700 the shot covers 14 in a step of 0.02 seconds, while it is 0.1 wide and the wall has
    // no thickness. Checking only the places where steps end would miss the wall.
    for (const float speed : {20.f, 90.f, 700.f}) {
        RigidBody& shot = Ball({}, 0.05f);
        shot.useGravity = false;
        shot.GetObject().Get<Collider>()->Ignore(shooter);
        const Witness& witness = shot.GetObject().Add<Witness>();
        shot.SetVelocity({0, 0, speed});
        Run(2);
        ASSERT_FALSE(witness.heard.empty()) << speed;
        EXPECT_EQ(witness.heard[0], "+Terrain");
        // The ball's centre is one radius short of the wall at the touch: 30 - 0.05.
        EXPECT_NEAR(witness.whereTouched.z, 29.95f, 0.06f);
        EXPECT_LT(shot.GetObject().Position().z, 30);
        shot.GetObject().Destroy();
    }
}

TEST_F(PhysicsTest, ATriggerReportsWhatMovesThroughItButNotSceneryOrSeparatedLayers) {
    Terrain({{-10, 0}, {10, 0}});
    // The zone stays on layer 0, so the ghost on layer 7 may stand inside it all along without
    // being reported.
    Physics::SeparateLayers(7, LayerMask::Of(0));
    Object& zone = At("Zone", {0, 0.5f, 3});
    zone.Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    const Witness& witness = zone.Add<Witness>();
    Object& ghost = At("Ghost", {0, 1, 3});
    ghost.layer = 7;
    ghost.Add<CharacterController>();
    auto& walker = At("Walker", {}).Add<CharacterController>();

    Walk(walker, {0, 0, 3}, 1);
    // Standing in the zone for four seconds must bring neither a second touch nor a separation.
    // The terrain that cuts through the zone is not reported either.
    Walk(walker, {}, 4);
    EXPECT_THAT(witness.heard, ElementsAre("+Walker"));
    Walk(walker, {0, 0, 3}, 1);
    EXPECT_THAT(witness.heard, ElementsAre("+Walker", "-Walker"));

    // At 400 the ball moves 8 in one step of 0.02 seconds, four times the height of the zone.
    Ball({0, 30, 3}, 0.05f).SetVelocity({0, -400, 0});
    Run(0.2f);
    EXPECT_THAT(witness.heard, testing::Contains("+Ball"));
}

TEST_F(PhysicsTest, QueriesSeeObjectsWhereTheyStandNowAndKeepToTheirFilter) {
    Object& ground = Terrain({{-10, 0}, {10, 0}});
    ground.layer = 15;
    Object& crate = At("Crate", {5, 5, 5});
    auto& box = crate.Add<BoxCollider>();
    // Moved and scaled after the collider was added, and no step follows: the queries have to see
    // the box from y 0 to 2 at once. From a height of 10 that makes 8 for the ray and 7.5 for a
    // sphere of radius 0.5.
    crate.SetPosition({0, 1, 0});
    crate.SetLocalScale(Vec3(2));
    const Ray down{{0, 10, 0}, -kUp};

    EXPECT_NEAR(Physics::CastRay(down).value().distance, 8, 0.02f);
    EXPECT_NEAR(Physics::CastSphere(down.origin, {}, 0.5f).value().distance, 7.5f, 0.02f);
    EXPECT_FALSE(Physics::CastRay(down, 7));
    EXPECT_EQ(Physics::CastRay(down, INFINITY, {LayerMask::Of(15)}).value().normal, kUp);
    EXPECT_NEAR(Physics::CastRay(down, 50, {.except = &crate}).value().distance, 10, 0.01f);
    // The ray starts inside the crate, which it does not report, and meets the ground 1.5 below.
    EXPECT_NEAR(Physics::CastRay({{0.2f, 1.5f, 0}, -kUp}).value().distance, 1.5f, 0.01f);
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 0}, 3), ElementsAre(ground.Get<Collider>(), &box));
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 0}, 0.1f), ElementsAre(&box));
    // The nearest edge of the box is 0.4 away in both x and y, about 0.57 in all. The sphere
    // misses it although their bounds overlap.
    EXPECT_FALSE(Physics::AnyInSphere({1.4f, 2.4f, 0}, 0.5f));

    box.SetTrigger(true);
    // A ray of length 9 ends at y 1, above the ground, so only the box could answer.
    EXPECT_FALSE(Physics::CastRay(down, 9));
    EXPECT_TRUE(Physics::CastRay(down, 9, {.triggers = true}));
}

TEST_F(PhysicsTest, AnExplosionFadesWithDistanceAndLeavesKinematicBodies) {
    RigidBody& near = Ball({2, 0, 0});
    RigidBody& far = Ball({-11, 0, 0});
    RigidBody& fixed = Ball({0, 0, 2});
    fixed.SetKinematic(true);
    for (RigidBody* body : {&near, &far, &fixed}) body->AddExplosionForce(1000, {}, 10);

    // At distance 2 of 10, 80 percent of the force is left: 800 over 0.02 seconds on a mass of 1
    // makes 16. The velocity has to change right away, before any step.
    EXPECT_NEAR(near.Velocity().x, 16, 0.01f);
    EXPECT_EQ(far.Velocity(), Vec3(0));
    Run(1);
    EXPECT_EQ(fixed.GetObject().Position(), Vec3(0, 0, 2));
}

TEST_F(PhysicsTest, AStiffenedChainStraightensBetweenItsEnds) {
    std::vector<RigidBody*> links;
    for (int i = 0; i < 10; ++i) {
        // Nine links hang straight down from the origin and the tenth sits 18 away at the same
        // height as the first. With both ends fixed, the nine joints should share that length, 2
        // each, which puts link 5 near 10.
        links.push_back(&Ball({0, i == 9 ? 0 : -i, i == 9 ? 18 : 0}, 0.05f));
        if (i == 0) continue;
        auto& joint = links[i]->GetObject().Add<SpringJoint>();
        joint.connectedBody = links[i - 1];
        joint.spring = joint.damper = INFINITY;
    }
    links.front()->SetKinematic(true);
    links.back()->SetKinematic(true);
    Run(2);
    for (const RigidBody* link : links) EXPECT_NEAR(link->GetObject().Position().y, 0, 0.3f);
    EXPECT_NEAR(links[5]->GetObject().Position().z, 10, 2);
}

TEST_F(PhysicsTest, NumbersThatAreNotFiniteNeverReachTheWorld) {
    Terrain({{-10, 0}, {10, 0}});
    RigidBody& ball = Ball({0, 1, 0});
    auto& walker = At("Walker", {3, 0, 0}).Add<CharacterController>();
    At("Lost", {kNan, 0, 0}).Add<BoxCollider>();
    ball.AddForce({kNan, 0, 0});
    ball.AddExplosionForce(INFINITY, {}, 5);
    // This position must be refused as a whole, so the ball drops from where it was and comes to
    // rest on its radius of 0.25.
    ball.GetObject().SetPosition({0, kNan, 0});
    walker.Move({0, INFINITY, 0});
    Run(1);

    EXPECT_TRUE(device.Logged("not finite"));
    EXPECT_LT(Distance(ball.GetObject().Position(), {0, 0.25f, 0}), 0.05f);
    EXPECT_EQ(walker.GetObject().Position(), Vec3(3, 0, 0));
    EXPECT_FALSE(Physics::CastRay({{kNan, 0, 0}}));
    EXPECT_FALSE(Physics::AnyInSphere({}, kNan));
}

TEST_F(PhysicsTest, TheControllerClimbsWhatItShouldAndThenStandsStill) {
    // The height is where the walker should end. Two seconds at 5 lead to about z 10 when the way
    // is open; on the ramp, which rises 0.7 for each unit from z 2, that is about 5.6. The steps
    // of 0.3 can be climbed, but the ledge of 0.6 cannot.
    const struct {
        const char* name;
        std::vector<Vec2> profile;
        float height;
        bool passes;
    } cases[] = {
        {"ramp", {{-5, 0}, {2, 0}, {22, 14}}, 5.7f, true},
        {"stairs", {{-5, 0}, {2, 0}, {2, .3f}, {2.5f, .3f}, {2.5f, .6f}, {3, .6f}, {3, .9f}, {22, .9f}}, 0.9f, true},
        {"descent", {{-5, 0}, {2, 0}, {22, -14}}, -5.5f, true},
        {"ledge", {{-5, 0}, {2, 0}, {2, 0.6f}, {22, 0.6f}}, 0, false},
        {"cliff", {{-5, 0}, {2, 0}, {5, 5}}, 0, false},
        {"low roof", {{-5, 0}, {12, 0}, {0, 2.5f}}, 0, false},
    };
    for (const auto& [name, profile, height, passes] : cases) {
        SCOPED_TRACE(name);
        Terrain(profile);
        auto& walker = At("Walker", {}).Add<CharacterController>();
        Walk(walker, {0, 0, 5}, 2);
        EXPECT_TRUE(walker.IsGrounded());
        EXPECT_EQ(walker.GetObject().Position().z > 9, passes);
        EXPECT_NEAR(walker.GetObject().Position().y, height, passes ? 0.2f : 0.02f);

        Walk(walker, {}, 0.2f);
        // Walk goes on pressing the walker down, so on a slope it could creep. After a short time
        // to settle, its position must not change at all.
        const Vec3 rest = walker.GetObject().Position();
        Walk(walker, {}, 1);
        EXPECT_EQ(walker.GetObject().Position(), rest);
        EXPECT_EQ(walker.Velocity(), Vec3(0));
        // Clears the scene, or the next case would be walked on this one's terrain as well.
        app.scenes.Root().DestroyChildren();
    }
}

TEST_F(PhysicsTest, TheControllerSlidesAlongWallsAndSurvivesAnyFall) {
    Terrain({{-5, 0}, {2, 0}, {2, 5}});
    auto& walker = At("Walker", {0, 30, 0}).Add<CharacterController>();
    // A single move that would end 15 below a sheet without thickness must still stop on it.
    walker.Move({0, -45, 0});
    EXPECT_TRUE(walker.IsGrounded());
    Walk(walker, {3, 0, 3}, 2);
    // The wall at z 2 stops only the forward part; sideways, 3 a second for two seconds still
    // makes 6.
    EXPECT_LT(Distance(walker.GetObject().Position(), {6, 0, 1.6f}), 0.03f);
}

}  // namespace
}  // namespace Quorvane
