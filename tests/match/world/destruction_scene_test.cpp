/*
 * Plays the DestructionTest scene through its on-screen controls and checks walking, weapon
 * cycling, shattering a prop and the return of a fallen walker. The fixture installs the game and
 * runs it for half a second, so the tests find their objects by name in a scene already under way.
 * Input goes in through the hands; results come from positions, bounds and shown texts.
 */
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/game.h"
#include "match/world/debris_handler.h"
#include "support/device_test.h"
#include "support/hands.h"

namespace Quorvane::Vantrel {
namespace {

class DestructionSceneTest : public Testing::DeviceTest {
protected:
    DestructionSceneTest() {
        InstallGame({.scene = "DestructionTest"});
        Run(0.5f);
    }

    Object& Named(std::string_view name) const { return *app.scenes.Find(name); }

    // Stands the walker 3 units farther from the origin than the prop's parent, so a parent right
    // above the origin would give no direction. The view is turned to the prop again before each
    // of 40 steps, which keeps the aim while the scene moves.
    void Shatter(Object& prop) {
        const Vec3 foot = prop.Parent()->Position();
        Named("Walker").SetPosition(foot + kUp * 0.5f + Normalized(Flattened(foot)) * 3.f);
        for (int i = 0; i < 40; ++i, Step()) Named("View").LookAt(prop.Position());
        hands.Tap("Shatter");
    }

    Testing::Hands hands{*this, device};
};

TEST_F(DestructionSceneTest, AStickPushedRightMovesTheCharacterRightOnTheScreen) {
    hands.Drag("LookArea", {300, 0});
    Run(0.5f);
    const Vec3 start = Named("Walker").Position();
    hands.Drag("Stick", {150, 0}, 0.3f);

    const Camera& camera = *Camera::Main();
    // Both points go through the same camera after the walk, so a camera that follows the walker
    // cannot hide the movement.
    EXPECT_GT(camera.ToViewport(Named("Walker").Position()).x, camera.ToViewport(start).x + 0.03f);
}

TEST_F(DestructionSceneTest, WeaponsCycleBothWaysAndWrap) {
    EXPECT_THAT(hands.Read("WeaponName"), testing::HasSubstr("Rifle"));
    hands.Tap("Previous");
    EXPECT_THAT(hands.Read("WeaponName"), testing::HasSubstr("Thrown dagger"));
    // From the dagger the first tap wraps round to the rifle, and the second reaches the sword.
    hands.Tap("Next");
    hands.Tap("Next");
    EXPECT_TRUE(hands.Sees("Sword"));
    EXPECT_EQ(Named("Socket_Weapon").GetAllInChildren<MeshRenderer>().size(), 1u);
}

TEST_F(DestructionSceneTest, APropShattersIntoDebrisThatFallsAndIsWholeAgainWhenReused) {
    Object& prop = *Named("Prop_0").Find("Prop");
    const Vec3 size = CombinedBounds(prop).Size();
    Shatter(prop);
    EXPECT_FALSE(prop.IsShown());
    Run(0.2f);
    device.SavePicture("destruction_test");
    Run(4);
    Object& debris = app.scenes.FindComponent<DebrisHandler>()->GetObject();
    EXPECT_GT(CombinedBounds(debris).Size().x, size.x);
    EXPECT_FALSE(app.scenes.Find("Smash"));

    debris.SetActive(false);
    debris.SetActive(true);
    // Showing the debris again must gather the fallen pieces, so bounds that had grown wider than
    // the prop shrink to 0.8 of its size.
    EXPECT_LT(Distance(CombinedBounds(debris).Size(), size * 0.8f), 0.01f);
}

TEST_F(DestructionSceneTest, WhoeverFallsOffTheIslandIsPutBack) {
    const Vec3 start = Named("Walker").Position();
    Named("Walker").SetPosition({90, 0, 0});
    Run(3);
    EXPECT_LT(Distance(Named("Walker").Position(), start), 0.1f);
}

}  // namespace
}  // namespace Quorvane::Vantrel
