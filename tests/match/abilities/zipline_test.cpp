/*
 * Takes the zipline through its whole course: aiming, the rope's flight, the wait once it holds,
 * the pull, and the return to normal play. GiveZipline and AddSurface set the scene, and RideTo
 * brings a rope to a chosen stage by tapping the buttons and polling the rope's own state. The
 * tests then end the ride by arrival, a miss, a jump, the turn's end, death or a lost player, and
 * check that no segments, pose, sound, camera or stopped timer remain. The last part searches each
 * map for a suitable wall and saves pictures of a ride.
 */
#include "base/enum_names.h"
#include "base/text.h"
#include "engine/camera/camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/line_renderer.h"
#include "match/abilities/zipline/zipline_rope.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/input_glue.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/hud/turn/player_ui.h"
#include "match/world/map.h"
#include "profile/save/save_manager.h"
#include "support/duel_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// Gives the character of `owner` that has the turn the zipline, looking a little up.
void GiveZipline(Device& owner, PlayableCharacter& character, float pitch = -10) {
    // Tests call this again before each further ride, since it also clears the cooldown that the
    // last ride left and sets the view back to the wanted pitch.
    owner.With([&] {
        LiveProfile().UnlockItem(ItemIds::kAbility2);
        character.race = RaceState::Lopati;
        character.playerUI->SetAbility2Button(*AbilityCatalog::Get().Find(AbilityID::Zipline), true);
        character.playerUI->abilities[1].cooldown = 0;
        SyncCameraRotationY& look = *character.thirdPersonController->cameraReferences;
        // Rotate turns by an amount, so the difference is passed: a view at 5 that should be at
        // -10 turns by -15. Negative pitch looks up.
        look.Rotate(pitch - look.Pitch());
    });
}

// A wall across the view of `character`, `metres` ahead, standing on its floor, on every device.
void AddSurface(MatchHarness& match, const PlayableCharacter& character, float metres, std::string tag,
                Vec3 size = {12, 10, 1}) {
    // The distance counts to the middle of the wall, so one that is 1 m deep and 8 m ahead has its
    // face at 7.5 m. Lifting the centre by half the height puts the foot on the character's floor.
    // The place is worked out once, before the loop, so the walls coincide on all devices.
    const Vec3 centre =
        character.GetObject().Position() + character.GetObject().Forward() * metres + kUp * size.y / 2.f;
    for (Device* player : match.Present()) {
        // The scope makes this player's app the current one until the end of the round, so the
        // wall is created in that player's world.
        const App::Scope scope(player->app);
        Object& wall = CreateObject("ZiplineWall");
        wall.layer = Layers::kGround;
        wall.tag = tag;
        wall.SetPose(centre, character.GetObject().Rotation());
        wall.Add<BoxCollider>(size);
    }
}

std::size_t SegmentsOn(Device& device) {
    return device.With([] { return App::Current().scenes.FindComponents<RopeSegment>(true).size(); });
}

ZiplineRope& RopeOf(const PlayableCharacter& character) {
    return *character.playerWeaponManager->zipline;
}

// The stages stand in the order of a ride; RideTo passes through the earlier ones on its way to a
// later one.
enum class Stage { Aim, Flight, Wait, Pull };

// Taps the zipline and its shot, and runs until the rope reaches `stage`.
void RideTo(MatchHarness& match, Device& owner, const PlayableCharacter& character, Stage stage) {
    const Hands hands = match.HandsOf(owner);
    hands.Tap("Ability2");
    // The aim view needs about a second to open before the shoot button belongs to the zipline.
    match.Run(1.1f);
    if (stage == Stage::Aim) return;
    hands.Tap("Shoot");
    const ZiplineRope& rope = RopeOf(character);
    if (stage == Stage::Flight) return match.Run(0.2f);
    // A failed ASSERT returns from the function it stands in, which is why this helper returns
    // void; its caller carries on afterwards.
    ASSERT_TRUE(match.RunUntil([&] { return !rope.ropeMoving; }, 4));
    // The rope stops moving both when it takes hold and when it gives up, so this check tells the
    // two apart.
    ASSERT_TRUE(rope.HasRope()) << "the rope gave up";
    // The pull starts about a second after the rope takes hold, so 1.5 seconds leave some room.
    if (stage == Stage::Pull) ASSERT_TRUE(match.RunUntil([&] { return rope.isGrappling; }, 1.5f));
}

// Red's character has the zipline and a wall for it ahead; blue stands out of the way.
class Zipline : public DuelTest {
protected:
    Zipline() {
        Place(blue, kRedPlace + kRight * 15.f);
        GiveZipline(red, Own(red));
    }

    ZiplineRope& Rope() { return RopeOf(Own(red)); }
    ThirdPersonCameraController& RigOf(Device& player) { return *player.With(ThirdPersonCameraController::instance); }

    // Nothing of a ride is left on any device, and whoever has the turn may play it.
    void ExpectCleanAfterwards() {
        // The pose and the sound belong to red's character but show on other devices too, so each
        // device is asked about its own copy of it.
        for (Device* player : match.Present()) {
            EXPECT_EQ(SegmentsOn(*player), 0u);
            const PlayableCharacter& seen = Seen(red, *player);
            EXPECT_FALSE(seen.thirdPersonController->animator->GetBool("IsGrappling"));
            EXPECT_FALSE(player->With([&] { return RopeOf(seen).rideSound->IsPlaying(); }));
            EXPECT_EQ(RigOf(*player).currentCam, RigOf(*player).primaryCamera);
            EXPECT_FALSE(MatchHarness::Level(*player).pauseTimer);
        }
        // The rope's own state is read from the owner's character, since the rope exists on the
        // owner's device alone.
        EXPECT_FALSE(Rope().IsInUse());
        EXPECT_FALSE(Own(red).thirdPersonController->isGrappling);
    }
};

TEST_F(Zipline, TheAbilityOpensTheAimAndItsBackButtonLeaves) {
    hands.Tap("Ability2");
    EXPECT_FALSE(hands.Sees("Joystick"));
    match.Run(1.1f);
    EXPECT_EQ(hands.Read("Shoot"), "SHOOT ZIPLINE");
    EXPECT_TRUE(Own(red).playerWeaponManager->canShowZiplineTrajectory);

    // While the zipline is aimed, the aim button serves as the way back to the weapon.
    hands.Tap("Aim");
    EXPECT_FALSE(Own(red).playerWeaponManager->canShowZiplineTrajectory);
    match.Run(1.1f);
    EXPECT_TRUE(hands.Sees("Joystick"));
    EXPECT_EQ(hands.Read("Shoot"), "");
    // With the zipline put away, this tap has to start the weapon's action and must not leave a
    // rope behind.
    hands.Tap("Shoot");
    EXPECT_EQ(Own(red).turnPhase, TurnPhase::Action) << "the shoot button fires the weapon again";
    EXPECT_EQ(SegmentsOn(red), 0u);
}

TEST_F(Zipline, ARopeOnASurfacePullsAfterASecondToItsAnchor) {
    AddSurface(match, Own(red), 8, RopeSegment::kSurfaceTag);
    hands.Tap("Ability2");
    match.Run(1.1f);
    hands.Tap("Shoot");
    EXPECT_EQ(SegmentsOn(red), 10u);
    EXPECT_EQ(SegmentsOn(blue), 0u) << "the rope is the owner's alone";
    EXPECT_FALSE(hands.Sees("Shoot"));
    EXPECT_TRUE(MatchHarness::Game(red).line->IsRunning());

    ASSERT_TRUE(match.RunUntil([&] { return !Rope().ropeMoving; }, 4));
    ASSERT_TRUE(Rope().HasRope());
    const Vec3 start = PlaceOf(red);
    // The two waits enclose the one-second delay: at 0.95 s the character still stands where it
    // was, and at 1.05 s the pull has begun.
    match.Run(0.95f);
    EXPECT_FALSE(Rope().isGrappling);
    EXPECT_LT(Distance(PlaceOf(red), start), 0.05f);
    match.Run(0.1f);
    ASSERT_TRUE(Rope().isGrappling);
    EXPECT_TRUE(hands.Sees("Jump"));

    // The others see it fly along, smoothly, in its zipline pose.
    const PlayableCharacter& seen = Seen(red, blue);
    float longestStep = 0;
    const double deadline = match.Elapsed() + 5;
    // Compares blue's view of red before and after each step and keeps the longest move. The
    // deadline turns a ride that does not end into a failure instead of an endless loop.
    for (Vec3 last = seen.GetObject().Position(); Rope().isGrappling; last = seen.GetObject().Position()) {
        match.Step();
        longestStep = std::max(longestStep, Distance(seen.GetObject().Position(), last));
        ASSERT_LT(match.Elapsed(), deadline);
    }
    EXPECT_LE(Distance(PlaceOf(red), Rope().grapplePoint), 1.2f);
    // The bound is the travel of 1.6 frames at the pulling speed, so a copy that stalls for a
    // frame and then covers two at once fails.
    EXPECT_LT(longestStep, Rope().grappleSpeed * match.frameSeconds * 1.6f);
    // The owner's ride has ended in this very step, and blue still shows the pose and plays the
    // sound. Both must be gone by the clean-up check below.
    EXPECT_TRUE(seen.thirdPersonController->animator->GetBool("IsGrappling"));
    EXPECT_TRUE(blue.With([&] { return RopeOf(seen).rideSound->IsPlaying(); }));

    match.Run(1.2f);
    EXPECT_TRUE(hands.Sees("Joystick"));
    EXPECT_EQ(hands.Read("Shoot"), "");
    EXPECT_EQ(hands.Read("Ability2/Cooldown"), "2");
    EXPECT_TRUE(Own(red).thirdPersonController->updateEnabled);
    EXPECT_FALSE(MatchHarness::Game(red).line->IsRunning());
    EXPECT_LT(Distance(seen.GetObject().Position(), PlaceOf(red)), 0.3f);
    ExpectCleanAfterwards();
}

// The tip goes where the view looks in each frame, however the view turns while it flies.
TEST_F(Zipline, TheTipFliesAlongTheViewAsItTurns) {
    RideTo(match, red, Own(red), Stage::Flight);
    // The turns add up: the view goes 0, then 20, then -10 from where it began, so the tip has to
    // follow in both directions.
    for (const float turn : {0.f, 20.f, -30.f}) {
        red.With([&] { Own(red).thirdPersonController->cameraReferences->Rotate(turn); });
        // Two steps give the camera and the rope time to take up the turn before their directions
        // are compared.
        match.Step(2);
        // The velocity means something only while the tip is in flight, so a rope that has stopped
        // ends the test here.
        ASSERT_TRUE(Rope().ropeMoving);
        const Vec3 view = red.With([] { return Camera::Main()->GetObject().Forward(); });
        EXPECT_LT(AngleBetween(Rope().lastSegmentRb->Velocity(), view), 5) << turn;
        EXPECT_NEAR(Length(Rope().lastSegmentRb->Velocity()), Rope().throwSpeed, 0.01f);
    }
}

TEST_F(Zipline, ARopeThatFindsNoSurfaceGivesUp) {
    struct Case {
        const char* view;
        Vec3 wall;  // of the wrong kind; none when empty
        bool reachesItsLength;
    };
    // The open sky has to come first, because the wall of the second case stays in the world. That
    // wall is 60 m wide and high, so the tilted shot cannot miss it.
    for (const Case& each : {Case{"the open sky", {}, true}, {"a wall of the wrong kind", {60, 60, 1}, false}}) {
        SCOPED_TRACE(each.view);
        GiveZipline(red, Own(red));
        if (each.wall != Vec3()) AddSurface(match, Own(red), 6, "", each.wall);
        const Vec3 start = PlaceOf(red);
        hands.Tap("Ability2");
        match.Run(1.1f);
        hands.Tap("Shoot");

        float apart = 0;
        const double shot = match.Elapsed();
        // The distance between the ends is renewed in each step, because the segments cannot be
        // measured once the rope is gone; what remains is the length from the last step it
        // existed.
        for (; Rope().HasRope(); match.Step()) {
            ASSERT_FALSE(Rope().isGrappling);
            ASSERT_LT(match.Elapsed(), shot + 5) << "the rope hangs on";
            apart =
                Distance(Rope().firstSegmentRb->GetObject().Position(), Rope().lastSegmentRb->GetObject().Position());
        }
        const float reach = Rope().ziplineAbility->distance;
        // Unhindered, the rope flies to the ability's full distance. The tolerance is what the tip
        // covers in 0.05 s, as the length is sampled once per step.
        if (each.reachesItsLength) EXPECT_NEAR(apart, reach, Rope().throwSpeed * 0.05f);
        // The face of the wall is 5.5 m away, so the rope must give up soon after touching it and
        // not fly out its length.
        if (!each.reachesItsLength) EXPECT_LT(match.Elapsed(), shot + 1.5);
        match.Run(1.2f);
        EXPECT_TRUE(hands.Sees("Joystick"));
        EXPECT_LT(Distance(PlaceOf(red), start), 0.1f);
        ExpectCleanAfterwards();
        // Two passes return the turn to red for the next case.
        ASSERT_TRUE(match.PassTurn());
        ASSERT_TRUE(match.PassTurn());
    }
}

TEST_F(Zipline, ARopeJustUnderALedgeLiftsTheCharacterOntoIt) {
    constexpr float kLedge = 3;
    // The block is 6 m deep with its middle 8 m ahead, so its face is at 5 m and the top offers
    // ground to stand on as far as 11 m.
    AddSurface(match, Own(red), 8, RopeSegment::kSurfaceTag, {12, kLedge, 6});
    GiveZipline(red, Own(red), -15);
    RideTo(match, red, Own(red), Stage::Wait);
    // Taking the offset off the grapple point gives the spot the rope holds, and its height over
    // red's floor is taken from the ledge's. A hold at 2.5 m gives 0.5. The two checks after it
    // make sure the shot struck close under the edge, without which the lift would not be tested.
    const float below = kLedge - (Rope().grapplePoint - Rope().grapplePointOffset - kRedPlace).y;
    ASSERT_GT(below, 0.2f);
    ASSERT_LT(below, 0.8f);
    ASSERT_TRUE(match.RunUntil([&] { return !Rope().IsInUse(); }, 4));
    match.Run(1.5f);
    // The feet end at the ledge's height, so the character stands on top and does not hang at the
    // wall.
    EXPECT_NEAR(PlaceOf(red).y, kRedPlace.y + kLedge, 0.05f);
}

TEST_F(Zipline, JumpLetsGoAtOnce) {
    AddSurface(match, Own(red), 8, RopeSegment::kSurfaceTag);
    RideTo(match, red, Own(red), Stage::Pull);
    // The character needs a moment of pull to leave the floor, or there would be no height to fall
    // from.
    match.Run(0.2f);
    hands.Tap("Jump");
    EXPECT_FALSE(Rope().isGrappling);
    EXPECT_TRUE(Own(red).thirdPersonController->updateEnabled);
    const float height = PlaceOf(red).y;
    match.Run(0.4f);
    EXPECT_LT(PlaceOf(red).y, height) << "it falls";
    match.Run(1);
    EXPECT_TRUE(hands.Sees("Joystick"));
    ExpectCleanAfterwards();
}

TEST_F(Zipline, TheTurnsEndTakesEveryStageDown) {
    // One wall serves all four rounds, so red is put back on its starting place each time;
    // otherwise the pull of an earlier round would change the distance.
    AddSurface(match, Own(red), 8, RopeSegment::kSurfaceTag);
    for (const Stage stage : {Stage::Aim, Stage::Flight, Stage::Wait, Stage::Pull}) {
        SCOPED_TRACE(static_cast<int>(stage));
        GiveZipline(red, Own(red));
        Place(red, kRedPlace);
        RideTo(match, red, Own(red), stage);
        // The turn is ended directly on the owner's device, while the rope is still at the chosen
        // stage.
        red.With([] { LevelController::instance()->TriggerPlayerTurn(); });
        match.Step(2);
        EXPECT_EQ(SegmentsOn(red), 0u);
        EXPECT_FALSE(Rope().IsInUse());
        const Vec3 place = PlaceOf(red);
        match.Run(0.5f);
        // Height is left out of the comparison, because a character let go in mid-air may still
        // fall; sideways it has to stay put.
        EXPECT_LT(Distance(Flattened(PlaceOf(red)), Flattened(place)), 0.05f) << "nothing pulls it on";

        ASSERT_TRUE(match.RunToNextTurn());
        EXPECT_FALSE(Own(red).playerUI->GetObject().IsShown());
        EXPECT_TRUE(match.HandsOf(blue).Sees("Joystick"));
        const auto secondsLeft = [&] { return blue.With([] { return LevelController::instance()->SecondsLeft(); }); };
        // A ride stops the turn timer, so the next player's clock is watched for a second to prove
        // that it was released.
        const float left = secondsLeft();
        match.Run(1);
        EXPECT_LT(secondsLeft(), left - 0.5f) << "the timer runs";
        ExpectCleanAfterwards();

        // Blue gives the turn back, which the next round needs before it can hand red the zipline
        // again.
        ASSERT_TRUE(match.PassTurn());
        EXPECT_TRUE(hands.Sees("Joystick"));
        EXPECT_EQ(hands.Read("Shoot"), "") << "its next turn begins with the weapon";
        EXPECT_FALSE(Own(red).playerWeaponManager->canShowZiplineTrajectory);
    }
}

// In a 4v4, so that the match goes on without them.
TEST(ZiplineMishaps, ARiderWhoDiesOrDropsHoldsUpNobody) {
    MatchHarness match(GameName::Urban_4v4);
    match.Begin();
    // The first round kills the rider and the second drops one. The active player is looked up
    // anew each time, as the turn has moved on in between.
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops ? "drops" : "dies");
        Device& rider = *match.ActivePlayer();
        PlayableCharacter& character = MatchHarness::CharacterOf(rider);
        GiveZipline(rider, character);
        AddSurface(match, character, 8, RopeSegment::kSurfaceTag);
        RideTo(match, rider, character, Stage::Pull);
        if (drops) {
            match.Drop(rider);
        } else {
            rider.With([&] { character.playableCharacterData->DamageByWorld(1000); });
        }
        ASSERT_TRUE(match.RunToNextTurn(20));
        // The devices may need a moment to settle on the same state after a loss, so they get up
        // to two seconds.
        ASSERT_TRUE(match.RunUntil([&] { return match.Agrees(); }, 2));
        Device& next = *match.ActivePlayer();
        EXPECT_TRUE(match.HandsOf(next).Sees("Joystick"));
        EXPECT_FALSE(match.Level(next).pauseTimer);
        for (Device* player : match.Present()) {
            EXPECT_EQ(SegmentsOn(*player), 0u);
            const auto* rig = player->With(ThirdPersonCameraController::instance);
            EXPECT_EQ(rig->currentCam, rig->primaryCamera);
        }
    }
}

// Keeps a ride on each map from the owner's screen and the opponent's, for people to look at.
class ZiplinePictures : public testing::TestWithParam<GameName> {
protected:
    ZiplinePictures() {
        match.Begin();
        for (Device* player : match.players) player->With([] { Service<Screen>().size = {960, 540}; });
        GiveZipline(red, rider());
    }

    // Stands the rider on a mark of the map from which a broad surface for the zipline lies within easy reach, with
    // nothing in the way of the ride, and turns it there. The rope leaves the hand along the view, which this knows
    // only roughly, so the surface must be broad: a wall, not a trunk.
    bool FaceASurface() {
        // The map search and the physics queries below work on the current app, so red's is made
        // current for the whole search.
        const App::Scope scope(red.app);
        Object& body = rider().GetObject();
        const Physics::Filter solid{Layers::kSolid, &body};
        // The hand is expressed in the body's own frame, so that SurfaceFrom can place it for any
        // mark and any heading without moving the rider.
        const Vec3 hand = Inverse(body.Rotation()) * (RopeOf(rider()).ziplineSpawnPoint->Position() - body.Position());
        const Map& map = *App::Current().scenes.FindComponents<Map>().front();
        // The kinds are tried in this order and the first mark that works is taken; the rider
        // stays where it is if none does.
        for (const char* kind : {"SpawnRed", "CratePoint", "TeleportOrb"}) {
            for (const Object* mark : map.Marks(kind)) {
                if (const auto yaw = SurfaceFrom(mark->Position(), hand, solid)) {
                    body.SetPose(mark->Position(), Euler(0, *yaw, 0));
                    return true;
                }
            }
        }
        return false;
    }

    // Tries 36 headings in steps of 10 degrees and returns the first that has a fitting surface,
    // enough breadth, a free path and ground below. The checks run from cheap to costly, and an
    // empty result sends the caller on to the next mark.
    std::optional<float> SurfaceFrom(Vec3 feet, Vec3 hand, const Physics::Filter& solid) {
        const auto surfaceAt = [&](float yaw, float pitch) -> std::optional<Physics::Hit> {
            const Vec3 eye = feet + Euler(0, yaw, 0) * hand;
            const auto hit = Physics::CastRay({eye, Euler(pitch, yaw, 0) * kForward}, 16, solid);
            // The nearest thing struck decides, so a crate before a good wall rules the heading
            // out. Less than 6 m would make the ride too short, and the ray ends at 16 m.
            if (!hit || hit->distance < 6 || hit->collider->GetObject().tag != RopeSegment::kSurfaceTag) return {};
            return hit;
        };
        const auto isBroad = [&](float yaw) {
            // Looks 4 degrees to the left, right, above and below. At 10 m that is about 0.7 m
            // each way, which a trunk does not fill.
            return std::ranges::all_of(std::array{-4.f, 4.f},
                                       [&](float by) { return surfaceAt(yaw + by, -12) && surfaceAt(yaw, -12 + by); });
        };
        for (float yaw = 0; yaw < 360; yaw += 10) {
            const auto hit = surfaceAt(yaw, -12);
            if (!hit || !isBroad(yaw)) continue;
            // The path is swept by a ball of 0.35 m radius carried 0.9 m above the feet, standing
            // in for the rider's body. Its end is drawn back 0.6 m along the view, more than the
            // radius, so that a wall met head-on does not count as an obstacle itself.
            const Vec3 body = kUp * 0.9f, from = feet + body;
            const Vec3 to =
                hit->point + RopeOf(rider()).grapplePointOffset + body - Euler(-12, yaw, 0) * kForward * 0.6f;
            if (!Physics::CastSphere(from, to, 0.35f, solid) && HasGroundAlong(from, to)) return yaw;
        }
        return std::nullopt;
    }

    // A ride ends over a drop.
    static bool HasGroundAlong(Vec3 from, Vec3 to) {
        // Samples the way in tenths and looks 30 m down from each point; one gap is enough to
        // reject the path.
        for (float along = 0; along <= 1; along += 0.1f) {
            if (!Physics::CastRay({Lerp(from, to, along), -kUp}, 30, {LayerMask::Of(Layers::kGround)})) return false;
        }
        return true;
    }

    void Keep(std::string_view moment) {
        const std::string name = fmt::format("zipline_{}_{}", ToLower(EnumName(GetParam())), moment);
        red.SavePicture(name + "_owner");
        blue.SavePicture(name + "_opponent");
    }

    PlayableCharacter& rider() { return MatchHarness::CharacterOf(red); }

    MatchHarness match{GetParam()};
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
    const Hands hands = match.HandsOf(red);
};

TEST_P(ZiplinePictures, FromBothScreens) {
    ASSERT_TRUE(FaceASurface());
    // The rider has just been moved and turned, so the camera gets time to come round before the
    // aim opens.
    match.Run(0.6f);
    hands.Tap("Ability2");
    match.Run(1.1f);
    Keep("0_aim");
    hands.Tap("Shoot");
    match.Run(0.4f);
    Keep("1_flight");
    const ZiplineRope& rope = RopeOf(rider());
    ASSERT_TRUE(match.RunUntil([&] { return !rope.ropeMoving; }, 4));
    ASSERT_TRUE(rope.HasRope());
    Keep("2_fixed");
    ASSERT_TRUE(match.RunUntil([&] { return rope.isGrappling; }, 2));
    match.Run(0.3f);
    Keep("3_pull");
    ASSERT_TRUE(match.RunUntil([&] { return !rope.IsInUse(); }, 5));
    match.Run(1.5f);
    Keep("4_after");
}

INSTANTIATE_TEST_SUITE_P(Maps, ZiplinePictures,
                         testing::Values(GameName::Test_Jungle, GameName::Test_Frozen, GameName::Test_Urban),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace Quorvane::Testing
