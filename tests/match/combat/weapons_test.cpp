/*
 * Fires the weapons in a two-player match and checks damage, the passing of the turn, the previews
 * and the knock-back. An attack starts at red's HUD, or in OddWeapon straight at a weapon built by
 * hand; the match then runs on while the projectile, the lingering damage and the end of the turn
 * play out. Results are read from the device that owns the character, and compared with the other
 * device's copy where the two must agree. Some tests add network delay, so that agreement cannot
 * come from instant delivery.
 */
#include "base/enum_names.h"
#include "engine/camera/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "match/character/mover/input_glue.h"
#include "match/combat/health/health_module.h"
#include "match/combat/projectiles/grenade.h"
#include "match/combat/projectiles/projectile.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/combat/weapons/ranged_weapon.h"
#include "support/duel_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

struct GoodHit {
    WeaponName weapon;
    float range;
    int least, most;  // damage, with what lingers
};

// DuelTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class EveryWeapon : public DuelTest, public testing::WithParamInterface<GoodHit> {};

TEST_P(EveryWeapon, TakesAboutAThirdOnBothPeersAndEndsOneTurn) {
    const GoodHit hit = GetParam();
    match.relay.medium.delay = 0.08f;
    // A critical hit would multiply the damage, so the chance is taken away to keep the expected
    // numbers fixed.
    red.With([&] { Own(red).playableCharacterData->UpdateCriticalHitChance(0); });
    Place(blue, kRedPlace + kForward * hit.range);
    Attack(hit.weapon);
    match.Run(0.3f);
    const Weapon* seen = Seen(red, blue).playerWeaponManager->FindWeapon(hit.weapon);
    EXPECT_TRUE(seen->GetObject().IsShown());

    ASSERT_TRUE(match.RunToNextTurn(12));
    // The eight seconds let bleeding and the like run out and would also show a second change of
    // turn: the count must be 2, not 3.
    match.Run(8);
    EXPECT_EQ(Turn(), 2);
    EXPECT_EQ(match.ActivePlayer(), &blue);
    EXPECT_GE(100 - HealthOf(blue), hit.least);
    EXPECT_LE(100 - HealthOf(blue), hit.most);
    EXPECT_EQ(Seen(blue, red).playableCharacterData->CurrentHealth, HealthOf(blue));
    EXPECT_EQ(HealthOf(red), 100);
    for (Device* player : match.players) {
        EXPECT_EQ(SessionHarness::Find<Projectile>(*player), nullptr);
        EXPECT_EQ(SessionHarness::Find<NetworkEffect>(*player), nullptr);
    }
}

// The grenade takes less: its blast is the thrower's ranged attack, 20, at the centre, and its touch 5.
INSTANTIATE_TEST_SUITE_P(
    Weapons, EveryWeapon,
    testing::Values(GoodHit{WeaponName::Rifle, 30, 30, 30}, GoodHit{WeaponName::Grenade, 16, 14, 25},
                    GoodHit{WeaponName::Mortar, 40, 31, 31}, GoodHit{WeaponName::Sword, 2, 40, 40},
                    GoodHit{WeaponName::Dagger, 1.4f, 36, 36}, GoodHit{WeaponName::Axe, 1.8f, 34, 34},
                    GoodHit{WeaponName::Ranged_Axe, 14, 36, 36}, GoodHit{WeaponName::Ranged_Dagger, 24, 34, 34}),
    [](const auto& test) { return std::string(EnumName(test.param.weapon)); });

using Weapons = DuelTest;

TEST_F(Weapons, AShotThatTouchesNothingPassesTheTurnThreeSecondsAfterItIsGone) {
    red.With([&] { Own(red).thirdPersonController->cameraReferences->Rotate(-30); });
    match.Run(0.5f);
    hands.Tap("Shoot");
    match.Run(0.5f);
    ASSERT_TRUE(match.RunUntil([&] { return !SessionHarness::Find<Projectile>(red); }));

    // Checked 2.8 s and then 3.2 s after the shot has gone, which closes in on the three seconds
    // from both sides.
    match.Run(2.8f);
    EXPECT_TRUE(Own(red).HasTurn());
    match.Run(0.4f);
    EXPECT_FALSE(Own(red).HasTurn());
}

// Each of these is a weapon whose data the game's own never has.
class OddWeapon : public DuelTest {
protected:
    void Fire(Template projectile, bool isParticles) {
        data = {.name = "Odd", .projectileTemplate = projectile, .fireWithForce = true, .projectileSpeed = 30};
        data.reactionAfterHit = ReactionType::DelayedExplode;
        data.damageRadius = 3;
        // Both devices get the template registered, so that blue too can make its copy of the
        // projectile.
        for (Device* player : match.players) {
            if (projectile) player->With([&] { RegisterNetworkTemplate(projectile); });
        }
        const App::Scope scope(red.app);
        ThirdPersonController& mover = *Own(red).thirdPersonController;
        mover.cameraTarget->SetLocalRotation(Euler(2, 0, 0));
        auto& weapon = mover.aimTarget->Add<RangedWeapon>(data);
        weapon.nozzle = &mover.aimTarget->AddChild("Nozzle");
        weapon.nozzle->SetLocalPosition(kForward * -0.1f);
        weapon.bearer = &mover.GetObject();
        weapon.animator = mover.animator;
        weapon.targetLayer = LayerMask::Of(Layers::kHitBox);
        weapon.projectileIsParticleSystem = isParticles;
        data.fireTowardsNozzel = true;
        // In play the Shoot button leads to this phase; here the attack is called without the HUD.
        Own(red).RPCChangeTurnPhase(TurnPhase::Action);
        weapon.ExecuteAttack(mover.GetObject(), RaceState::none);
    }

    // Belongs to the fixture and not to Fire, so it is still there while the attack plays out in
    // later frames.
    WeaponData data;
};

TEST_F(OddWeapon, WithoutAProjectileStillPassesTheTurn) {
    Fire({}, false);
    EXPECT_TRUE(match.RunToNextTurn(5.5f));
}

TEST_F(OddWeapon, OfParticlesHurtsAndPassesTheTurn) {
    Place(blue, kRedPlace + kForward * 0.9f);
    Fire({"Sparks",
          [](Object& object) {
              auto& particles = object.Add<ParticleSystem>("effects/muzzle_flash.json");
              particles.collidesWith = Layers::kSolid;
              object.Add<DamageOnCollision>();
          }},
         true);
    EXPECT_TRUE(match.RunToNextTurn(7.5f));
    EXPECT_EQ(HealthOf(blue), 95);
}

TEST_F(OddWeapon, WithADelayedBlastWaitsSixSeconds) {
    Place(blue, kRedPlace + kForward * 4.f);
    Fire(red.With([&] { return Own(red).playerWeaponManager->weaponData->projectileTemplate; }), false);
    match.Run(5.8f);
    EXPECT_TRUE(Own(red).HasTurn());
    EXPECT_TRUE(match.RunToNextTurn(2.8f));
}

// Red's mortar, raised a little, with its preview shown.
void AimMortar(MatchHarness& match, const Hands& hands) {
    hands.Tap("Backpack");
    hands.Tap("Weapons/Mortar");
    hands.Drag("LookArea", {60, -150});
    match.Run(0.5f);
}

// Where the shell ends up.
Vec3 FireAndFollow(MatchHarness& match, const Hands& hands, Device& shooter) {
    hands.Tap("Shoot");
    match.Run(0.5f);
    Vec3 landed{};
    const Handle<Projectile> shell = SessionHarness::Find<Projectile>(shooter);
    // The handle turns false once the shell is destroyed, so the last place stored is the one from
    // the frame before. Without a shell, the loop does not run and the origin is returned.
    for (; shell; match.Step()) landed = shell->GetObject().Position();
    return landed;
}

TEST_F(Weapons, AShotLandsWhereItsPreviewEnds) {
    AimMortar(match, hands);
    const LineRenderer& line = *MatchHarness::Game(red).line;
    ASSERT_TRUE(line.IsRunning());
    EXPECT_FALSE(MatchHarness::Game(blue).line->IsRunning());
    const Vec3 promised = line.points.back();
    const Vec3 landed = FireAndFollow(match, hands, red);
    EXPECT_LT(Distance(landed, promised), 0.8f);
}

// A rail under the top of the arc, which the shell clears by a few centimetres: so does its preview.
TEST_F(Weapons, AShellsPreviewClearsWhatTheShellClears) {
    constexpr float kGap = 0.15f;  // between the rail and the middle of the shell, which is 0.12 m round
    AimMortar(match, hands);
    const LineRenderer& line = *MatchHarness::Game(red).line;
    const std::vector<Vec3> path = line.points;
    ASSERT_GT(path.size(), 12u);
    // Where the preview checks its way, so that the rail is measured from a point on the arc itself.
    const auto top = std::ranges::max_element(path, {}, [](Vec3 point) { return point.y; });
    // Dividing and multiplying by 3 rounds down to a multiple of 3: a highest point at 8 gives 6.
    // The rail is 0.1 m high and centred 0.05 m under railTop, so railTop is its upper edge.
    const Vec3 railTop = path[(top - path.begin()) / 3 * 3] - kUp * kGap;
    AddWall(railTop - kUp * 0.05f, {6, 0.1f, 0.1f});
    match.Run(0.5f);
    const Vec3 promised = line.points.back();
    const Vec3 landed = FireAndFollow(match, hands, red);
    EXPECT_GT(Distance(Flattened(landed), Flattened(railTop)), 3) << "the shell stopped on the rail";
    EXPECT_LT(Distance(landed, promised), 0.8f);
}

// A bullet is wider than the crosshair's line: a wall whose top lies a few centimetres under that line stops it, and
// the HUD says so before the shot. A wall a little lower does not.
TEST_F(Weapons, ARifleAimedJustOverCoverIsMarkedBlocked) {
    constexpr float kDepth = 5;  // metres ahead of red
    hands.Tap("Aim");
    match.Run(1.5f);
    EXPECT_FALSE(hands.Sees("ShotBlocked"));
    const Vec3 onLine = red.With([] {
        const Ray crosshair = Camera::Main()->ViewportRay();
        // The distance along the ray to the upright plane 5 m ahead of red: the gap in z divided
        // by how much z one metre of ray covers. A gap of 7 m at 0.98 makes 7.14 m.
        return crosshair.At((kRedPlace.z + kDepth - crosshair.origin.z) / Normalized(crosshair.direction).z);
    });
    // The order matters, because walls stay: the lower one goes first, as with the higher one in
    // place the shot would be marked as blocked in any case.
    for (const float under : {0.1f, 0.03f}) {
        // Half a metre tall and centred 0.25 m below its top: for 0.1 the middle is 0.35 m under
        // the line and the top 0.1 m.
        AddWall(onLine - kUp * (under + 0.25f), {4, 0.5f, 0.2f});
        match.Run(0.2f);
        EXPECT_EQ(hands.Sees("ShotBlocked"), under < 0.06f) << under << " m under";
    }
    EXPECT_LT(hands.Find("Crosshair")->Get<CanvasGroup>()->alpha, 0.5f);
    red.SavePicture("rifle_aimed_just_over_cover");
}

// Where an axe's blow throws blue, standing at `place`: half a metre for each unit of force, along the ground, away
// from where the blade was.
class KnockBack : public DuelTest {
protected:
    Vec3 StrikeAt(Vec3 place) {
        Place(blue, place);
        Weapon& axe = *Own(red).playerWeaponManager->FindWeapon(WeaponName::Axe);
        std::optional<Vec3> blade;
        // Noted at the moment of the hit, since the blade swings on afterwards. Connected before
        // the shot, or the hit could be missed.
        axe.OnWeaponHit.Connect([&] { blade = axe.GetObject().Position(); });
        Pick("Axe");
        hands.Tap("Shoot");
        match.Run(3);
        EXPECT_TRUE(blade);
        // If nothing was hit, the check above has failed and the blade is taken to be at place,
        // which avoids reading an empty optional.
        const Vec3 away = Normalized(place - blade.value_or(place));
        // Flattened after it was normalised, so the share of the direction that points up or down
        // is lost to the throw: a knockbackAmount of 8 would give 4 m at most.
        return place + Flattened(away) * axe.weaponData->knockbackAmount * 0.5f;
    }
};

TEST_F(KnockBack, ReachesTheOwner) {
    match.relay.medium.delay = 0.1f;
    const Vec3 due = StrikeAt(kRedPlace + kForward * 1.8f);
    EXPECT_LT(Distance(PlaceOf(blue), due), 0.2f);
    EXPECT_GT(PlaceOf(blue).z - kRedPlace.z, 1.8f + 3);
    EXPECT_LT(Distance(Seen(blue, red).GetObject().Position(), PlaceOf(blue)), 0.01f);
}

// Struck from the side of the blade, one is thrown sideways, not straight away from the striker.
TEST_F(KnockBack, IsAwayFromTheWeapon) {
    const Vec3 start = kRedPlace + Vec3(0.9f, 0, 1.3f);
    const Vec3 due = StrikeAt(start);
    ASSERT_GT(AngleBetween(due - start, Flattened(start - kRedPlace)), 20) << "the two would not tell apart";
    EXPECT_LT(Distance(PlaceOf(blue), due), 0.2f);
}

TEST_F(Weapons, KnockBackStopsAtAThinWall) {
    AddWall(kRedPlace + Vec3(0, 1.5f, 3), {10, 3, 0.1f});
    Place(blue, kRedPlace + kForward * 1.8f);
    Attack(WeaponName::Axe);
    match.Run(3);
    // The wall's near face is at 2.95 m, so blue's middle comes to rest 0.4 m short of it. A free
    // throw goes beyond 4.8 m, as ReachesTheOwner shows.
    EXPECT_NEAR(PlaceOf(blue).z - kRedPlace.z, 2.55f, 0.05f);
}

// Red's race would be worth 15 % more against blue's, and a crate stands in the blast. Red's ranged attack is 20.
TEST_F(Weapons, AGrenadeHurtsCharactersAloneByDistanceWhoeverThrewItAndPushesNobody) {
    red.With([&] { Own(red).race = RaceState::Altans; });
    blue.With([&] { Own(blue).race = RaceState::Elgem; });
    const Vec3 start = kRedPlace + kForward * 16.f;
    Place(blue, start);
    HealthModule& crate = red.With([&]() -> HealthModule& {
        Object& object = CreateObject("Crate");
        object.layer = Layers::kProp;
        object.SetPosition(start + kRight * 1.2f + kUp * 0.5f);
        object.Add<BoxCollider>(Vec3(1));
        auto& health = object.Add<HealthModule>();
        health.CurrentHealth = health.MaxHealth;
        return health;
    });

    Attack(WeaponName::Grenade);
    std::optional<int> due;
    float atTheCentre = 0, critical = 1;
    ASSERT_TRUE(match.RunUntil(
        [&] {
            // Worked out anew in each frame while the grenade's look is active, so that the values
            // from the last such frame remain.
            if (const auto* grenade = SessionHarness::Find<Dredgeling::Grenade>(red);
                grenade && grenade->look->IsActive()) {
                // Damage falls evenly from the centre to the radius: with a maxDamage of 20, a
                // quarter of the radius away leaves 0.75 × 20 = 15. Fractions are cut off, and
                // beyond the radius it is 0.
                const float share = 1 - Distance(grenade->GetObject().Position(), PlaceOf(blue)) / grenade->radius;
                critical = grenade->isCriticalHit ? grenade->criticalHitMultiplier : 1;
                atTheCentre = grenade->CalculateDamage(0);
                due = static_cast<int>(std::max(share, 0.f) * grenade->maxDamage * critical);
            }
            return HealthOf(blue) < 100;
        },
        10));
    match.Run(2);
    ASSERT_TRUE(due);
    EXPECT_EQ(100 - HealthOf(blue), *due);
    EXPECT_EQ(atTheCentre, 20) << "the thrower's ranged attack, before a critical hit's multiplier";
    EXPECT_LT(Distance(PlaceOf(blue), start), 0.05f);
    EXPECT_EQ(red.With([&] { return crate.CurrentHealth; }), crate.MaxHealth);
}

TEST_F(Weapons, BleedingIsPublishedInWholePointsOnceASecond) {
    Place(blue, kRedPlace + kForward * 1.4f);
    std::vector<int> heard;
    Own(blue).playableCharacterData->onHit.Connect([&] { heard.push_back(HealthOf(blue)); });
    Attack(WeaponName::Dagger);
    match.Run(5);
    // 24 goes first and then 4 each second: 36 in all, the same total as the Dagger has in
    // EveryWeapon.
    EXPECT_EQ(heard, (std::vector{76, 72, 68, 64}));
}

}  // namespace
}  // namespace Quorvane::Testing
