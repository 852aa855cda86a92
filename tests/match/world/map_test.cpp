/*
 * Runs the same checks on four maps: ground under the spawns, floors and walls that hold, railings
 * that stop walkers but not shots, and the camera's flight. The fixture loads the map named by the
 * test's parameter, and the tests find places on it by the names of its marks. They probe the
 * colliders with rays, lines and spheres, and by moving a character controller frame by frame.
 */
#include "match/world/map.h"

#include "engine/camera/camera_director.h"
#include "engine/physics/character_controller.h"
#include "match/world/layers.h"
#include "support/device_test.h"

namespace Quorvane::Vantrel {
namespace {

class MapTest : public Testing::DeviceTest, public testing::WithParamInterface<const char*> {
protected:
    Map& map = Map::Load(app.scenes.Root(), GetParam());
};

TEST_P(MapTest, EverySpawnStandsOnGroundAboveTheKillZone) {
    for (const auto& [kind, count] : {std::pair{"SpawnRed", 4u}, {"SpawnBlue", 4u}, {"Spawn", 8u}}) {
        ASSERT_EQ(map.Marks(kind).size(), count);
        for (const Object* spawn : map.Marks(kind)) {
            // The ray starts 1 above the spawn, so a hit at a distance of 1 means the ground is
            // level with it. With no hit at all, taking the value below fails the test.
            const auto ground = Physics::CastRay({spawn->Position() + kUp, -kUp}, 2, {LayerMask::Of(Layers::kGround)});
            EXPECT_NEAR(ground.value().distance, 1, 0.1f) << spawn->name;
        }
    }
    EXPECT_TRUE(map.Mark("KillZone").Get<Collider>()->IsTrigger());
    EXPECT_EQ(map.Mark("Collider_Walls").tag, "ZiplineSurface");
}

// A line between the capsule's centres of two frames shows any passing through a floor or a wall.
TEST_P(MapTest, AWildRunnerNeverPassesThroughAnything) {
    auto& runner = CreateObject("Runner").Add<CharacterController>();
    Object& body = runner.GetObject();
    for (const Object* spawn : map.Marks("Spawn")) {
        body.SetPosition(spawn->Position());
        Vec3 velocity = spawn->Forward() * 8.f;
        for (int frame = 0; frame < 1500 && body.Position().y > -4; ++frame) {
            if (frame % 60 == 59) velocity = Euler(0, Chance().Range(-100.f, 100.f), 0) * velocity;
            // In the air the runner loses 15 units of speed a second. On the ground it jumps at 6
            // when the frame is a multiple of 70, and is otherwise pressed down at 2 to stay in
            // contact.
            velocity.y = !runner.IsGrounded() ? velocity.y - 15 * frameSeconds : frame % 70 == 0 ? 6 : -2;
            const Vec3 before = body.ToWorld(runner.Centre());
            runner.Move(velocity * frameSeconds);
            const Vec3 after = body.ToWorld(runner.Centre());
            ASSERT_FALSE(Physics::CastLine(before, after, {.except = &body})) << spawn->name << " " << frame;
            // Catches a sudden leap in position, which the line misses when nothing lies between
            // the two points.
            ASSERT_LT(Distance(before, after), Length(velocity) * frameSeconds + 0.45f) << spawn->name << " " << frame;
        }
    }
}

// A bridge's railing keeps walkers on it, but one shoots between its ropes and bars.
TEST_P(MapTest, ARailingStopsAWalkerButNotAShot) {
    if (std::string_view(GetParam()) == "whitebox") GTEST_SKIP() << "it has no bridges";
    EXPECT_EQ(map.Mark("Collider_Rails").layer, Layers::kRail);
    // Halfway up one, clear of the walkway's edge.
    const auto railAt = [](Vec3 from, Vec3 to) -> std::optional<Physics::Hit> {
        const Physics::Filter rails{LayerMask::Of(Layers::kRail)};
        const auto low = Physics::CastLine(from, to, rails);
        if (!low) return {};
        return Physics::CastLine(from + kUp * 0.5f, to + kUp * 0.5f, rails);
    };
    std::optional<Physics::Hit> rail;
    // Sweeps lines along both horizontal axes, 1.5 apart and at rising heights, until one meets a
    // railing.
    for (float across = -35; across <= 35 && !rail; across += 1.5f) {
        for (float y = 0.5f; y <= 10 && !rail; y += 0.5f) {
            rail = railAt({across, y, -45}, {across, y, 45});
            if (!rail) rail = railAt({-45, y, across}, {45, y, across});
        }
    }
    ASSERT_TRUE(rail);
    const Vec3 out = rail->normal, centre = rail->point;
    const auto shot = Physics::CastSphere(centre + out * 0.5f, centre - out * 0.5f, 0.06f, {Layers::kSolid});
    // The cast starts half a unit before the railing, so a hit beyond 0.5 lies behind it and does
    // not count. The message is built only on failure, when there is a hit to name.
    EXPECT_TRUE(!shot || shot->distance > 0.5f) << shot->collider->GetObject().name << " before the railing";

    auto& walker = CreateObject("Walker").Add<CharacterController>();
    Object& body = walker.GetObject();
    body.SetPosition(centre + out * 1.5f - walker.Centre());
    for (int frame = 0; frame < 60; ++frame) walker.Move(-out * 3.f * frameSeconds);
    // Positive as long as the walker's centre is on the side it came from.
    EXPECT_GT(glm::dot(body.ToWorld(walker.Centre()) - centre, out), 0.f);
}

TEST_P(MapTest, TheFlyoverRunsFromItsFirstStopToItsLast) {
    Object& eye = CreateObject("Camera");
    eye.Add<CameraDirector>();
    auto& path = CreateObject("Flyover").Add<PathCamera>();
    path.stops = map.Flyover();
    // One step lets the director bring the camera to the first stop before its position is read.
    Step();
    EXPECT_LT(Distance(eye.Position(), path.stops.at(0).position), 0.1f);
    Run(path.duration);
    EXPECT_LT(Distance(eye.Position(), path.stops.back().position), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapTest, testing::Values("jungle", "frozen", "urban", "whitebox"));

}  // namespace
}  // namespace Quorvane::Vantrel
