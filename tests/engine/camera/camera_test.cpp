/*
 * Checks the camera's arithmetic and the director that moves it. A director sits on the same
 * object as the camera, and the tests read the outcome from that object's position. Virtual
 * cameras are placed as separate objects, and it takes a step for the director to apply them.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/shot_sequence.h"
#include "engine/physics/collider.h"
#include "support/device_test.h"

namespace Quorvane {
namespace {

class CameraTest : public Testing::DeviceTest {
protected:
    static VirtualCamera& ViewAt(Vec3 position) {
        Object& object = CreateObject("View");
        object.SetPosition(position);
        return object.Add<VirtualCamera>();
    }

    Object& eye = CreateObject("Camera");
    Camera& camera = eye.Add<Camera>();
    CameraDirector& director = eye.Add<CameraDirector>();
};

TEST_F(CameraTest, RaysAndViewportPointsAgreeWithTheProjection) {
    eye.SetPose({1, 2, 3}, Euler(20, 70, 0));
    // Size 0 stands for perspective and 5 for an orthographic view; both must agree with the
    // matrices.
    for (const float size : {0.f, 5.f}) {
        camera.orthographicSize = size;
        const Vec3 point = camera.ViewportRay({0.8f, 0.3f}).At(10);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        EXPECT_GT(eye.ToLocal(point).x, 0);
        EXPECT_LT(Length(Vec2(camera.ToViewport(point)) - Vec2(0.8f, 0.3f)), 1e-4f);
        // Viewport 0 to 1 maps to clip -1 to 1: 0.8 * 2 - 1 = 0.6 and 0.3 * 2 - 1 = -0.4.
        EXPECT_LT(Length(Vec2(clip) / clip.w - Vec2(0.6f, -0.4f)), 1e-4f);
    }
}

TEST_F(CameraTest, AFollowerTrailsItsTargetAimsAtItAndStaysOutOfWalls) {
    Object& target = CreateObject("Target");
    VirtualCamera& view = ViewAt({});
    view.follow = view.lookAt = target;
    view.framing = {.distance = 5, .offset = {1, 0, 0}, .damping = 0.5f, .walls = kAllLayers};
    Step();
    EXPECT_LT(Distance(eye.Position(), {1, 0, -5}), 1e-3f);
    EXPECT_NEAR(camera.ToViewport(target.Position()).x, 0.5f, 1e-3f);

    target.SetPosition({0, 0, 2});
    Step();
    // Damping keeps the camera near -5 just after the target's jump; it then settles at 2 - 5 =
    // -3.
    EXPECT_LT(eye.Position().z, -4.5f);
    Run(1);
    EXPECT_NEAR(eye.Position().z, -3, 0.01f);

    CreateObject("Wall").Add<BoxCollider>(Vec3(20, 20, 1), Vec3(0, 0, -1));
    target.SetPosition({0, 0, 2.1f});
    Step();
    // The wall fills z from -1.5 to -0.5, between the target and the wanted place at -2.9. The
    // camera must come in front of the near face within one step, without damping.
    EXPECT_NEAR(eye.Position().z, -0.25f, 0.05f);
}

TEST_F(CameraTest, ASequenceBlendsThroughItsShotsAndHandsBack) {
    VirtualCamera& first = ViewAt({10, 0, 0});
    VirtualCamera& second = ViewAt({20, 0, 0});
    second.blendSeconds = 0;
    auto& sequence = eye.Add<ShotSequence>();
    sequence.shots = {{first, 1}, {second, 1}};
    // Switched off, the shots cannot compete with the ordinary view outside the sequence.
    for (VirtualCamera* shot : {&first, &second}) shot->GetObject().SetActive(false);
    const VirtualCamera& ordinary = ViewAt({});
    Step();

    sequence.Play();
    Run(0.26f);
    // About half of the blend from 0 to 10. After 1.06 seconds the first shot is over and the
    // second, with no blend, stands at exactly 20.
    EXPECT_NEAR(eye.Position().x, 5, 1);
    Run(0.8f);
    EXPECT_EQ(eye.Position().x, 20);
    Run(1.6f);
    EXPECT_EQ(eye.Position().x, 0);

    sequence.Play();
    Step();
    sequence.Stop();
    Step();
    EXPECT_EQ(director.Live(), &ordinary);
}

}  // namespace
}  // namespace Quorvane
