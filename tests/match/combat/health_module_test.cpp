/*
 * Puts a health module on a bare prop, with no match or player around it, and checks its
 * arithmetic, its lingering damage and the push it gives to rigid bodies. The fixture sets the
 * prop up and takes one step, so that a test starts with a prop at 30 health. Events, health and
 * speeds are then read straight from the module or the bodies.
 */
#include "match/combat/health/health_module.h"

#include "engine/physics/rigid_body.h"
#include "match/combat/health/status_effects.h"
#include "support/device_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

class PropHealth : public DeviceTest {
protected:
    PropHealth() {
        health.MaxHealth = 30;
        health.destructOnDeath = false;
        Step();
    }

    HealthModule& health = CreateObject("Prop").Add<HealthModule>();
};

TEST_F(PropHealth, TellsOfEachHitAndDiesAgainAtEveryHitAfterDeath) {
    std::vector<float> left;
    int deaths = 0;
    health.OnHealthChanged.Connect([&](float current, float) { left.push_back(current); });
    health.OnDeath.Connect([&] { ++deaths; });

    health.DamageBy(12.5f, RaceState::none);
    health.HealBy(100);
    EXPECT_EQ(deaths, 0);
    health.Kill();
    health.DamageBy(1, RaceState::none);
    // 30 - 12.5 = 17.5; healing by 100 stops at MaxHealth; Kill reports 0; one more point goes
    // below zero, to -1, and counts as the second death.
    EXPECT_EQ(left, (std::vector{17.5f, 30.f, 0.f, -1.f}));
    EXPECT_EQ(deaths, 2);
}

TEST_F(PropHealth, OneEffectRunsOnceAtATimeWhileOthersStack) {
    DamageOverTime burn, bleed;
    burn.damagePerSecond = 2;
    bleed.damagePerSecond = 0.5f;
    // The second burn adds nothing while the first runs. Burn and bleed together take 2.5 a second
    // for five seconds, which is 12.5.
    for (const DamageOverTime* effect : {&burn, &burn, &bleed}) health.ApplyStatusEffect(*effect);
    Run(6);
    EXPECT_NEAR(health.CurrentHealth, 30 - 12.5f, 0.01f);

    // The first burn is over, so it can run afresh: 2 × 5 = 10 more, 22.5 in all.
    health.ApplyStatusEffect(burn);
    Run(6);
    EXPECT_NEAR(health.CurrentHealth, 30 - 22.5f, 0.01f);
}

// A blast throws what it reaches away from itself: the prop's own body, and a loose piece of it that was struck.
TEST_F(PropHealth, ABlastPushesBodiesAwayFromItsCentre) {
    const auto floating = [](Object& object) -> RigidBody& {
        auto& body = object.Add<RigidBody>();
        body.useGravity = false;
        return body;
    };
    Object& crate = CreateObject("Crate");
    RigidBody& own = floating(crate);
    auto& crateHealth = crate.Add<HealthModule>();
    Object& piece = crate.AddChild("Piece");
    piece.SetLocalPosition({0, 0, 0.4f});
    RigidBody& loose = floating(piece);
    Step();

    crateHealth.KnockBack({-2, 0, 0}, 5);
    EXPECT_GT(own.Velocity().x, 0) << "away from a blast to the west";
    crateHealth.KnockBackPart(piece, {0, 0, -2}, 5);
    EXPECT_GT(loose.Velocity().z, 0) << "away from a blast to the south";
}

}  // namespace
}  // namespace Quorvane::Testing
