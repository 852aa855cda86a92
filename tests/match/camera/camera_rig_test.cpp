/*
 * Checks which camera red's rig uses for aiming, how the view follows a shot on each device, and
 * what aiming does where there is little room. The first test calls the rig directly; the others
 * press buttons, let the match run and read the rig or the HUD. Rig fetches the controller inside
 * the given device's context, since each device has its own. The tests with walls build them
 * before the aim button is tapped.
 */
#include "base/enum_names.h"
#include "match/camera/firing_camera.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/combat/projectiles/projectile.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/hud/turn/player_ui.h"
#include "support/duel_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

class CameraRig : public DuelTest {
protected:
    static ThirdPersonCameraController& Rig(Device& device) {
        return *device.With(ThirdPersonCameraController::instance);
    }
};

TEST_F(CameraRig, TheAimCameraFitsTheWeaponType) {
    ThirdPersonCameraController& rig = Rig(red);
    const auto& weapons = *Own(red).playerWeaponManager;
    struct Case {
        WeaponName weapon;
        VirtualCamera* aim;
    };
    for (const Case& each : {Case{WeaponName::Rifle, rig.fpsCamera},
                             {WeaponName::Mortar, rig.farAimCamera},
                             {WeaponName::Sword, rig.shoulderCamera},
                             {WeaponName::Ranged_Axe, rig.shoulderCamera},
                             {WeaponName::None, rig.fpsCamera}}) {
        red.With([&] { rig.ActivateAimCamera(0, weapons.FindWeapon(each.weapon)); });
        EXPECT_EQ(rig.currentCam, each.aim) << EnumName(each.weapon);
        EXPECT_TRUE(each.aim->GetObject().IsActive()) << EnumName(each.weapon);
        EXPECT_FALSE(rig.primaryCamera->GetObject().IsActive()) << EnumName(each.weapon);
        // Going back to the primary camera after each weapon means that the next round has to
        // switch it off again, so its check cannot pass on what the last round left.
        red.With([&] { rig.ActivatePrimaryCamera(); });
    }
}

TEST_F(CameraRig, EveryPeerFollowsItsOwnCopyOfTheShotUntilTheTurnPasses) {
    hands.Tap("Shoot");
    ASSERT_TRUE(match.RunUntil([&] { return SessionHarness::Find<Projectile>(blue) != nullptr; }));
    // The shot exists on blue by now, and one more step lets the cameras take it up.
    match.Step();
    for (Device* peer : {&red, &blue}) {
        const Object* followed = peer->With([] { return CameraNetworkSync::instance()->camFollowTransform.Get(); });
        EXPECT_TRUE(Rig(*peer).firingSequence->IsPlaying());
        // The followed object is compared with the projectile found on the same device, so
        // following another device's copy would fail.
        EXPECT_EQ(followed, &SessionHarness::Find<Projectile>(*peer)->GetObject());
    }

    // Time is slowed on purpose, so that the turn's end has something to undo besides the firing
    // sequence.
    red.With([&] { Rig(red).SlowMo(2); });
    match.Run(0.2f);
    EXPECT_LT(red.With([] { return Time().timeScale; }), 1);
    ASSERT_TRUE(match.RunToNextTurn(12));
    for (Device* peer : {&red, &blue}) {
        EXPECT_FALSE(Rig(*peer).firingSequence->IsPlaying());
        EXPECT_EQ(peer->With([] { return Time().timeScale; }), 1);
    }
}

// A pillar just behind the shoulder and another ahead leave the usual aim view no room, but a place nearby has it.
TEST_F(CameraRig, AimingBetweenPillarsGoesOnFromTheNearestPlaceWithRoom) {
    // A centre 2 m up with a height of 4 m puts each pillar on the floor. Between them, the free
    // space along z runs from 1 m behind red to 2.1 m ahead.
    AddWall(kRedPlace + Vec3(0.4f, 2, -1.4f), {0.8f, 4, 0.8f});
    AddWall(kRedPlace + Vec3(0.1f, 2, 2.5f), {0.8f, 4, 0.8f});
    Place(red, kRedPlace);
    hands.Tap("Aim");
    match.Run(2.5f);
    EXPECT_TRUE(red.With([&] { return Own(red).playerUI->isAiming; }));
    EXPECT_FALSE(red.With([&] { return Rig(red).IsObstacleInFront(ThirdPersonCameraController::kRoomToAim); }));
    red.SavePicture("camera_aim_between_pillars");
}

// Walled in and roofed over there is nowhere to aim from, and the player is told what to do.
TEST_F(CameraRig, AimingInAClosetGivesUpAndSaysWhy) {
    // Each round adds a side wall and one across. Their inner faces lie 0.9 m from red, which
    // makes a closet 1.8 m wide, and the roof's underside is at 2.7 m.
    for (const float side : {-1.1f, 1.1f}) {
        AddWall(kRedPlace + Vec3(side, 1.5f, 0), {0.4f, 3, 2.6f});
        AddWall(kRedPlace + Vec3(0, 1.5f, side), {2.6f, 3, 0.4f});
    }
    AddWall(kRedPlace + Vec3(0, 2.9f, 0), {2.6f, 0.4f, 2.6f});
    Place(red, kRedPlace);
    hands.Tap("Aim");
    // The wait is the same as between the pillars, so the search for a place has the same time
    // here before it must have given up.
    match.Run(2.5f);
    EXPECT_FALSE(red.With([&] { return Own(red).playerUI->isAiming; }));
    EXPECT_TRUE(hands.Reads("step into the open"));
}

}  // namespace
}  // namespace Quorvane::Testing
