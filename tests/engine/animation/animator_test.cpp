/*
 * Steps a character through its animator and judges it by the events it raises and by where its
 * bones are. The fixture's own character has keepPosed set, and its bones are read straight after
 * a step. The two further characters of the upper body test are posed by hand before each
 * comparison. Events are counted by name from before the first step on.
 */
#include "engine/animation/animator.h"

#include "engine/render/model_instance.h"
#include "support/device_test.h"

namespace Quorvane {
namespace {

class AnimatorTest : public Testing::DeviceTest {
protected:
    AnimatorTest() {
        animator.keepPosed = true;
        animator.onEvent.Connect([this](const std::string& name) { ++heard[name]; });
        Step();
    }

    static Animator& AddCharacter() {
        return AddModel(CreateObject("Character"), "models/characters/elgem.glb")
            .Add<Animator>("data/animators/character.json");
    }
    Object& Bone(std::string_view name) const { return *animator.GetObject().Find(name); }

    Animator& animator = AddCharacter();
    std::map<std::string, int> heard;
};

TEST_F(AnimatorTest, GaitsFollowTheSpeedAndSoundOnlyTheirOwnFootsteps) {
    Run(3);
    EXPECT_TRUE(heard.empty());

    const struct {
        Vec2 velocity;
        const char* step;
        int inSevenSeconds;
    } cases[] = {{{0, 2}, "PlayWalkSFX", 20}, {{-5, 0}, "PlayRunSFX", 25}, {{0, 8}, "PlayRunSFX", 30}};
    for (const auto& [velocity, step, count] : cases) {
        animator.SetFloat("SpeedY", velocity.x);
        animator.SetFloat("SpeedX", velocity.y);
        // The first second lets the gait settle, and its footsteps are thrown away before the
        // count over seven seconds begins.
        Run(1);
        heard.clear();
        Run(7);
        EXPECT_NEAR(heard[step], count, 1);
        // Looking up the expected name has already made an entry for it, so a size of one means
        // that no other event was heard.
        EXPECT_EQ(heard.size(), 1u);
    }
}

TEST_F(AnimatorTest, AJumpEndsInALandingAndNoChangeOfStateIsAbrupt) {
    // Compares the skull before and after each frame; a jump of 0.15 or more within one frame is a
    // state change without a blend. A failed ASSERT leaves only this lambda, not the test.
    const auto runSmoothly = [&](float seconds) {
        for (float time = 0; time < seconds; time += frameSeconds) {
            const Vec3 before = Bone("Skull").Position();
            Step();
            ASSERT_LT(Distance(before, Bone("Skull").Position()), 0.15f);
        }
    };
    animator.SetBool("Jump", true);
    runSmoothly(0.6f);
    animator.SetBool("Jump", false);
    runSmoothly(0.1f);
    EXPECT_TRUE(animator.IsPlaying("Land"));
    runSmoothly(0.5f);
    EXPECT_TRUE(animator.IsPlaying("Move"));
    EXPECT_EQ(heard["PlayJumpSFX"], 1);

    // With the rifle rig at full weight the dying body must still go down, which the height of the
    // skull shows.
    animator.SetRigWeight("Rifle_rig", 1);
    animator.SetBool("Death", true);
    Run(3);
    EXPECT_LT(Bone("Skull").Position().y, 0.6f);
}

TEST_F(AnimatorTest, RigsAndAttacksMoveOnlyTheUpperBody) {
    Animator& plain = AddCharacter();
    Animator& armed = AddCharacter();
    const auto gap = [&](std::string_view bone) {
        plain.Pose();
        armed.Pose();
        return Distance(plain.GetObject().Find(bone)->Position(), armed.GetObject().Find(bone)->Position());
    };
    plain.SetFloat("SpeedX", 5);
    // Both get the same parameters and the same steps, so whatever differs comes from the rig or
    // the attack. That is why the feet can be held to a gap of exactly zero.
    armed.CopyParameters(plain);
    armed.SetRigWeight("Rifle_rig", 1);
    Run(0.5f);
    EXPECT_GT(gap("HandL"), 0.1f);
    EXPECT_EQ(gap("FootL"), 0);

    armed.SetRigWeight("Rifle_rig", 0);
    armed.SetBool("swordattack", true);
    // The attack's own event lets go of the parameter that started it. Within the 1.3 seconds run
    // here, the hand has to be back exactly where the plain character has it.
    armed.onEvent.Connect([&](const std::string& name) {
        if (name == "TurnOffAttackAnimation") armed.SetBool("swordattack", false);
    });
    Run(0.3f);
    EXPECT_GT(gap("HandR"), 0.1f);
    EXPECT_EQ(gap("FootL"), 0);
    Run(1);
    EXPECT_EQ(gap("HandR"), 0);
}

TEST_F(AnimatorTest, AStatePlayedByNameLeavesAtItsEnd) {
    animator.CrossFade("Attack_Rifle", 0.05f);
    Run(0.2f);
    EXPECT_TRUE(animator.IsPlaying("Attack_Rifle"));
    // No parameter asks for the change: after 0.6 seconds in all the state has left by itself.
    Run(0.4f);
    EXPECT_FALSE(animator.IsPlaying("Attack_Rifle"));

    animator.Play("Moonwalk");
    EXPECT_TRUE(device.Logged("Moonwalk"));
}

TEST_F(AnimatorTest, BendingTheChestAimsTheWeaponWhicheverWayTheCharacterFaces) {
    animator.GetObject().SetRotation(Euler(0, 70, 0));
    animator.SetBool("gunner", true);
    // The bend is given without the character's turn of 70 degrees, yet the weapon must point
    // along both together, to within 8 degrees.
    animator.Bend("Chest", Euler(-30, 0, 0));
    Run(2);
    EXPECT_LT(AngleBetween(Bone("Socket_Weapon").Forward(), Euler(-30, 70, 0) * kForward), 8);
}

}  // namespace
}  // namespace Quorvane
