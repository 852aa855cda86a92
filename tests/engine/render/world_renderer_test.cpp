/*
 * Draws a small stage and judges it by single pixels. The fixture sets up the floor, sun, tile and
 * overhead camera; a case changes something and then asks for the colour at a point in the world.
 * Asking steps the device, so the number and order of the questions matter where the picture takes
 * some frames to settle.
 */
#include "engine/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/device_test.h"

namespace Quorvane {
namespace {

// A white square of that side, which faces up.
Mesh Sheet(float side) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    Mesh mesh{.indices = {{{0, 1, 2, 0, 2, 3}}}};
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(1, 0, 1), Vec3(-1, 0, 1)}) {
        mesh.vertices.push_back({corner * side / 2.f, {0, 127, 0, 0}, glm::u16vec4(65535)});
        mesh.bounds.Add(mesh.vertices.back().position);
    }
    return mesh;
}

// A floor under a slanting sun, and a red tile 1 m above its middle, seen from straight above.
class WorldRendererTest : public Testing::DeviceTest {
protected:
    WorldRendererTest() {
        Service<Screen>().size = {128, 128};
        Object& stage = CreateObject("Stage");
        stage.Add<MeshRenderer>(floorMesh).isScenery = true;
        // The light moves 2 m along +x for each metre that it falls, so the tile at {0, 1, 0}
        // throws its shadow round {2, 0, 0}.
        stage.AddChild("Sun").Add<Lighting>().GetObject().LookAt({2, -1, 0});
        tile.GetObject().SetPosition(kUp);
        tile.material.tint = {1, 0, 0};
    }

    static Camera& CameraAbove() {
        auto& made = CreateObject("Camera").Add<Camera>();
        made.GetObject().SetPose({0, 10, 0}, Euler(90, 0, 0));
        made.orthographicSize = 4;
        return made;
    }

    Bitmap::Pixel Seen(Vec3 point) {
        Step();
        const Vec2 at = Vec2(camera.ToViewport(point)) * 128.f;
        // Viewport y runs upwards and picture rows run downwards, hence the flip: 0.25 gives 32,
        // which is row 95.
        return device.TakePicture().At(static_cast<int>(at.x), 127 - static_cast<int>(at.y));
    }
    bool IsRed(Vec3 point) {
        const Bitmap::Pixel pixel = Seen(point);
        // White floor has about as much green as red, so only a clear lead of red counts.
        return pixel.r > pixel.g + 60;
    }
    // Compares with a piece of floor outside the shadow, whatever the sun's brightness. This draws
    // two frames, one for each pixel.
    bool IsShaded(Vec3 point) { return Seen(point).r < Seen({-3, 0, -3}).r - 25; }

    // Members are made in this order and before the constructor's body: the tile needs its mesh,
    // and the body uses the tile.
    const Mesh floorMesh = Sheet(10), tileMesh = Sheet(1);
    MeshRenderer& tile = CreateObject("Tile").Add<MeshRenderer>(tileMesh);
    Camera& camera = CameraAbove();
};

// What moves has its shadow brought up to date every other frame.
TEST_F(WorldRendererTest, AShadowFollowsItsCasterWithinTwoFramesAndLeavesNoTrace) {
    EXPECT_TRUE(IsRed(kUp));
    EXPECT_TRUE(IsShaded({2, 0, 0}));

    tile.GetObject().SetPosition({1, 1, 2});
    EXPECT_TRUE(IsRed({1, 1, 2}));
    // The tile's x of 1 plus the shadow's 2 gives 3.
    EXPECT_TRUE(IsShaded({3, 0, 2}));
    EXPECT_FALSE(IsShaded({2, 0, 0}));

    tile.GetObject().Destroy();
    // Spends a frame, so that the shadow's next update has come before the check.
    Seen(kUp);
    EXPECT_FALSE(IsShaded({3, 0, 2}));
}

TEST_F(WorldRendererTest, OnlyATwoSidedSurfaceShowsItsBack) {
    tile.GetObject().SetRotation(Euler(180, 0, 0));
    EXPECT_FALSE(IsRed(kUp));

    Mesh leafMesh = Sheet(1);
    leafMesh.twoSidedTriangles = 2;
    auto& leaf = CreateObject("Leaf").Add<MeshRenderer>(leafMesh);
    leaf.material.tint = {1, 0, 0};
    // Above the tile and upside down, so that the camera meets the leaf's back first.
    leaf.GetObject().SetPose(kUp * 2.f, Euler(180, 0, 0));
    EXPECT_TRUE(IsRed(kUp * 2.f));
}

TEST_F(WorldRendererTest, MaterialsCutFadeAndGlow) {
    tile.material.cutoutHeight = 0;
    EXPECT_TRUE(IsRed(kUp));
    tile.material.cutoutHeight = -1.99f;
    EXPECT_FALSE(IsRed(kUp));
    // What is cut away casts no shadow either.
    EXPECT_FALSE(IsShaded({2, 0, 0}));

    tile.material = {.tint = {0, 0, 0, 0.5f}};
    // Black at half opacity leaves half of the floor's light.
    EXPECT_NEAR(Seen(kUp).g, Seen({-3, 0, -3}).g / 2.0, 4);

    tile.material = {.fresnelPower = 10, .fresnelColour = {1, 0, 0}};
    // The tile is seen head on, where a positive power gives no glow; a negative one turns the
    // effect round.
    EXPECT_FALSE(IsRed(kUp));
    tile.material.fresnelPower = -10;
    EXPECT_TRUE(IsRed(kUp));
}

TEST_F(WorldRendererTest, GreyingSparesEmissionAndAnOverlayShowsThroughWalls) {
    Service<PictureSettings>().saturation = -100;
    EXPECT_FALSE(IsRed(kUp));
    tile.material.emission = {1, 0, 0};
    EXPECT_TRUE(IsRed(kUp));

    // Now 1 m below the floor, which hides it from the first camera.
    tile.GetObject().SetPosition(-kUp);
    tile.GetObject().layer = 9;
    EXPECT_FALSE(IsRed(-kUp));
    Camera& xRay = CameraAbove();
    xRay.background = Background::Overlay;
    xRay.layers = LayerMask::Of(9);
    EXPECT_TRUE(IsRed(-kUp));
    // The overlay must leave the first camera's floor in place.
    EXPECT_GT(Seen({-3, 0, -3}).g, 150);
}

TEST_F(WorldRendererTest, ATextureCameraShowsUprightInAnImageWithAClearBackground) {
    tile.GetObject().layer = 9;
    // Off the middle both ways, so that a flipped image would show the tile elsewhere.
    tile.GetObject().SetPosition({2, 1, 2});
    camera.layers = kAllLayers.Without(9);
    EXPECT_FALSE(IsRed({2, 1, 2}));

    Camera& studio = CameraAbove();
    studio.layers = LayerMask::Of(9);
    studio.background = Background::Colour;
    studio.target = std::make_shared<Texture>(Int2(64));
    Object& screen = CreateObject("Screen");
    screen.Add<Canvas>();
    screen.AddChild("Preview").Add<RawImage>(studio.target);
    EXPECT_TRUE(IsRed({2, 1, 2}));
    // Here an upside-down image would put the tile; upright, the floor shows through.
    EXPECT_GT(Seen({2, 0, -2}).g, 150);
}

TEST_F(WorldRendererTest, ALineIsDrawnThroughItsPoints) {
    auto& line = CreateObject("Line").Add<LineRenderer>();
    line.points = {{-3, 1, -2}, {3, 1, -2}};
    line.width = 0.4f;
    line.startColour = line.endColour = {1, 0, 0};
    EXPECT_TRUE(IsRed({0, 1, -2}));
    // The line reaches only 0.2 m to each side of z = -2.
    EXPECT_FALSE(IsRed({0, 1, -2.6f}));
}

}  // namespace
}  // namespace Quorvane
