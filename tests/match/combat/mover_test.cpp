/*
 * Drives red's character with simulated fingers and checks how it walks, jumps and turns, and how
 * its camera behaves. Fingers on the stick or the look area feed the character's controller and
 * the camera rig; the tests let the match run and then compare places, angles and the camera in
 * use, partly on red's own device and partly on blue's copy of red. A gesture needs match time to
 * take effect, so readings are taken before and after a run.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/input_glue.h"
#include "match/hud/turn/cam_control.h"
#include "support/duel_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

class Mover : public DuelTest {
protected:
    // How far the character goes in the second after it has got up to speed.
    Vec3 Push(Vec2 deflection) {
        // The 0.7 s before the first reading lets the character reach its speed, and the second in
        // between makes the distance in metres equal to the speed in metres a second. The 0.6 s
        // after lifting gives it time to stop, so that calls can follow one another.
        red.With([&] { thumbs.PushStick(Own(red), deflection); });
        match.Run(0.7f);
        const Vec3 start = PlaceOf(red);
        match.Run(1);
        const Vec3 way = PlaceOf(red) - start;
        thumbs.LiftAll();
        match.Run(0.6f);
        return way;
    }

    Vec2 TurnBy(Vec2 pixels, float seconds) {
        const Vec2 before = Thumbs::FacingOf(Own(red));
        hands.Drag("LookArea", pixels, seconds);
        const Vec2 after = Thumbs::FacingOf(Own(red));
        // Headings wrap round, so DeltaAngle takes the short way: from 350 to 10 degrees is 20,
        // not -340. Pitch does not wrap and is simply subtracted.
        return {DeltaAngle(before.x, after.x), after.y - before.y};
    }

    ThirdPersonCameraController& Rig() { return *red.With(ThirdPersonCameraController::instance); }

    Thumbs thumbs{hands};
};

TEST_F(Mover, AStickPushedRightMovesTheCharacterRightOnTheScreen) {
    for (int heading = 0; heading < 3; ++heading) {
        TurnBy({600, 0}, 0.3f);
        match.Run(0.3f);
        const Vec3 landmark = PlaceOf(red);
        // Taken once, before the push: the camera follows the character, so a matrix read
        // afterwards would hide the movement across the screen.
        const Mat4 toScreen = red.With([] { return Camera::Main()->Projection() * Camera::Main()->View(); });
        // Dividing by w gives the place on the screen, from -1 at the left edge to 1 at the right,
        // so the 0.3 asked for below is 15 % of the width.
        const auto screenX = [&](Vec3 place) { return (toScreen * Vec4(place, 1)).x / (toScreen * Vec4(place, 1)).w; };
        Push({0.5f, 0});
        EXPECT_GT(screenX(PlaceOf(red)), screenX(landmark) + 0.3f);
    }
}

TEST_F(Mover, TheStickChoosesTheGaitAndOthersSeeIt) {
    Place(blue, kRedPlace + kRight * 5.f);
    for (const auto& [push, speed] : {std::pair{0.15f, 0.f}, {0.4f, 2.f}, {0.8f, 5.f}, {1.1f, 8.f}}) {
        EXPECT_NEAR(Push({0, push}).z, speed, 0.15f) << push;
    }
    red.With([&] { thumbs.PushStick(Own(red), {0, 0.8f}); });
    match.Run(1);
    const PlayableCharacter& seen = Seen(red, blue);
    EXPECT_NEAR(seen.thirdPersonController->animator->GetFloat("SpeedX"), 5, 0.1f);
    // Blue's copy has to glide, not jump from one network update to the next: a frame may stray 6
    // cm at most from an even 5 m/s.
    for (int frame = 0; frame < 20; ++frame) {
        const float before = seen.GetObject().Position().z;
        match.Step();
        EXPECT_NEAR(seen.GetObject().Position().z - before, 5 * match.frameSeconds, 0.06f);
    }
}

TEST_F(Mover, AimingSlowsWalking) {
    hands.Tap("Aim");
    match.Run(1.2f);
    EXPECT_EQ(Rig().currentCam, Rig().fpsCamera);
    EXPECT_NEAR(Push({0, 0.8f}).z, 5 * 0.3f, 0.1f);

    hands.Tap("Aim");
    match.Run(1.2f);
    EXPECT_EQ(Rig().currentCam, Rig().primaryCamera);
    EXPECT_NEAR(Push({0, 0.8f}).z, 5, 0.15f);
}

TEST_F(Mover, JumpsHoversAndCrouches) {
    hands.Tap("Jump");
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame, match.Step()) highest = std::max(highest, PlaceOf(red).y - kRedPlace.y);
    EXPECT_NEAR(highest, 1.2f, 0.1f);

    ThirdPersonController& mover = *Own(red).thirdPersonController;
    red.With([&] { mover.ToggleHovering(true); });
    for (int step = 0; step < 15; ++step, match.Run(0.2f)) mover.IncreaseFlightHeight();
    EXPECT_NEAR(PlaceOf(red).y - kRedPlace.y, 6.5f, 0.1f);
    red.With([&] { mover.ToggleHovering(false); });

    hands.Tap("Crouch");
    ASSERT_TRUE(match.PassTurn());
    EXPECT_EQ(Seen(red, blue).thirdPersonController->capsuleCollider->Height(), ThirdPersonController::kCrouchedHeight);
}

TEST_F(Mover, ADragTurnsAsFarAtAnyFrameRateAndScreenSize) {
    // 0.51 s holds 15 whole frames at 30 a second and 30 at 60, half a second in both cases, so a
    // leftover part of a frame does not spoil the comparison.
    const float usual = TurnBy({500, 0}, 0.51f).x;
    EXPECT_GT(usual, 40);
    for (const auto& [rate, width] : {std::pair{30.f, 1920}, {144.f, 1920}, {60.f, 960}, {60.f, 2560}}) {
        match.frameSeconds = 1 / rate;
        red.With([width = width] { Service<Screen>().size = {width, width * 9 / 16}; });
        match.Step();
        EXPECT_NEAR(TurnBy({500.f * static_cast<float>(width) / 1920, 0}, 0.51f).x, usual, usual * 0.05f) << rate;
    }
}

// Each frame of a steady drag turns dt × s × (|x / 3| × s + 1) × x degrees, x being the drag in a sixtieth of a second
// on a 1920 pixels wide screen, and s the sensitivity that the player chose.
TEST_F(Mover, ADragTurnsByTheSquareOfItsPaceAndTheChosenSensitivity) {
    red.With([&] {
        for (auto* area : App::Current().scenes.FindComponents<CamControl>(true)) {
            if (area->sensitivitySlider) area->UpdateSensitivity(2);
        }
    });
    const float width = static_cast<float>(red.With([] { return Service<Screen>().size.x; }));
    for (const auto& [pixels, seconds] : {std::pair{100.f, 0.5f}, {150.f, 0.3f}}) {
        const float steps = std::floor(seconds / match.frameSeconds);
        // On a 1920 pixels wide screen at 60 frames a second, 100 pixels in 0.5 s are 30 steps of
        // x = 3.33, so the turn due is 0.5 × 2 × (3.33 / 3 × 2 + 1) × 3.33, about 10.7 degrees.
        const float x = pixels / steps * (CamControl::kReferenceResolution.x / width) / (60 * match.frameSeconds);
        const float due = steps * match.frameSeconds * 2 * (x / 3 * 2 + 1) * x;
        EXPECT_NEAR(TurnBy({pixels, 0}, seconds).x, due, due * 0.02f) << pixels;
    }
    EXPECT_EQ(red.With([] { return Service<Preferences>().GetFloat(CamControl::kSensitivityKey, 0); }), 2);
}

// Setting the rig up says that the view is its own; while the view does look round on its own, a push of the stick
// squares the character to its front. Once the view follows the character again, a push turns nobody.
TEST_F(Mover, APushWhileTheViewLooksAroundSquaresTheCharacterUp) {
    EXPECT_TRUE(red.With([&] {
        const ThirdPersonController& mover = *Own(red).thirdPersonController;
        Rig().Setup(mover.cameraTarget, mover.aimTarget);
        return Rig().lookAroundCamActive;
    }));
    const Vec2 pad = *hands.Reach("LookAround");
    TurnBy({600, 0}, 0.3f);
    hands.FingerDown(pad);
    match.Step();
    hands.FingerMove(pad + Vec2(300, 0));
    match.Run(0.2f);
    ASSERT_TRUE(Rig().lookAroundCamActive);
    red.With([&] { thumbs.PushStick(Own(red), {0, 0.5f}); });
    match.Step(2);
    EXPECT_LT(AngleBetween(Own(red).GetObject().LocalRotation(), kNoRotation), 0.01f);
    thumbs.LiftAll();
    hands.FingerUp(pad);
    match.Step(2);

    // With the finger gone the view follows the character again, and this drag turns the
    // character. The push that follows must leave that turn in place, hence more than 10 degrees.
    const float turned = TurnBy({600, 0}, 0.3f).x;
    ASSERT_GT(std::abs(turned), 10);
    red.With([&] { thumbs.PushStick(Own(red), {0, 0.5f}); });
    match.Run(0.3f);
    EXPECT_GT(AngleBetween(Own(red).GetObject().LocalRotation(), kNoRotation), 10);
    thumbs.LiftAll();
}

TEST_F(Mover, LookingKeepsToItsPitchLimits) {
    for (int drag = 0; drag < 3; ++drag) TurnBy({0, 400}, 0.1f);
    EXPECT_NEAR(Thumbs::FacingOf(Own(red)).y, -40, 0.01f);

    const Vec2 pad = *hands.Reach("LookAround");
    hands.FingerDown(pad);
    match.Step();
    hands.FingerMove(pad + Vec2(300, -2000));
    match.Run(0.1f);
    EXPECT_EQ(Rig().currentCam, Rig().lookAroundCam);
    // The look-around camera stops at a pitch of 70, and the character's own heading stays at 0.
    EXPECT_NEAR(EulerAngles(Rig().lookAroundCam->GetObject().Rotation()).x, 70, 0.01f);
    EXPECT_NEAR(DeltaAngle(0, Thumbs::FacingOf(Own(red)).x), 0, 0.01f);

    hands.FingerUp(pad);
    match.Step(2);
    EXPECT_EQ(Rig().currentCam, Rig().primaryCamera);
}

TEST_F(Mover, APinchZoomsAndTheCameraStaysOutOfWalls) {
    const auto behind = [&] { return PlaceOf(red).z - Rig().mainCamera->Position().z; };
    hands.FingerDown({900, 500}, 0);
    hands.FingerDown({1300, 500}, 1);
    match.Step();
    // The fingers close from 400 to 100 pixels apart, which takes the camera out to 8 m.
    hands.FingerMove({1000, 500}, 1);
    match.Run(2);
    EXPECT_NEAR(behind(), 8, 0.3f);

    hands.FingerUp({1000, 500}, 1);
    AddWall(kRedPlace + Vec3(0, 3, -2), {10, 6, 0.2f});
    // The wall's near face is 1.9 m behind red. Moving sideways along it keeps that gap and gives
    // the camera 2.3 s to pull in.
    Push({0.3f, 0});
    EXPECT_LT(behind(), 1.8f);
}

}  // namespace
}  // namespace Quorvane::Testing
