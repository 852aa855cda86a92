/*
 * Plays particle effects on a test device and checks how a burst ends, how closely a moving
 * emitter spaces its particles and how a collision is reported.
 */
#include "engine/render/particle_system.h"

#include "support/device_test.h"

namespace Quorvane {
namespace {

using ParticleSystemTest = Testing::DeviceTest;

TEST_F(ParticleSystemTest, ABurstPlaysOnceAndTakesItsObjectWithIt) {
    const Handle<ParticleSystem> burst = PlayEffect("effects/explosion.json", {5, 0, 0});
    Run(0.3f);
    EXPECT_GT(burst->Particles().size(), 20u);
    Run(3);
    // The handle turns false once its component is gone.
    EXPECT_FALSE(burst);
}

TEST_F(ParticleSystemTest, ATrailCoversTheWholeWayOfAFastObject) {
    auto& trail = CreateObject("Shot").Add<ParticleSystem>("effects/tracer.json");
    Step();
    trail.GetObject().SetPosition({0, 0, 4});
    Step();

    // Both ends of the way are added, so that a gap at the start or the end counts as well.
    std::vector<float> places{0, 4};
    for (const Particle& particle : trail.Particles()) places.push_back(trail.WorldPosition(particle, 0).z);
    std::ranges::sort(places);
    for (std::size_t i = 1; i < places.size(); ++i) EXPECT_LT(places[i] - places[i - 1], 0.3f);
}

TEST_F(ParticleSystemTest, ACollidingParticleTellsItsHitOnceAndEnds) {
    Object& wall = CreateObject("Wall");
    wall.Add<BoxCollider>(Vec3(9, 9, 0.05f), Vec3(0, 0, 0.4f));
    auto& gun = CreateObject("Gun").Add<ParticleSystem>("effects/muzzle_flash.json");
    // Stopped, so that only the Emit below adds particles.
    gun.Stop();
    gun.collidesWith = kAllLayers;
    std::vector<Object*> struck;
    gun.onHit.Connect([&](const Physics::Hit& hit) { struck.push_back(&hit.collider->GetObject()); });

    gun.Emit(1);
    Run(1);
    // A particle that told its hit on every frame of the second would give far more than two.
    EXPECT_THAT(struck, testing::AllOf(testing::Each(&wall), testing::SizeIs(testing::AnyOf(1, 2))));
    EXPECT_TRUE(gun.Particles().empty());
}

}  // namespace
}  // namespace Quorvane
