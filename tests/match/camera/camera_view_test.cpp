/*
 * Checks what the third-person camera shows at a turn's start, while aiming and at the match's
 * end, on each of three maps. The tests pose a figure, switch the rig or end a match, run the
 * match on until the view has had time to settle, and then measure it. LensOf tells whether the
 * camera stands in scenery or against a living figure, CrowdedShare how much close scenery fills
 * the picture, and FigureMask how much of it the figure takes. Two of the tests draw their places
 * from NooksOf, so they depend on the maps having marks near walls. Cameras, rigs and scenes
 * belong to a device and are looked up inside its With.
 */
#include <gtest/gtest.h>

#include "avatar/player_skin_manager.h"
#include "base/enum_names.h"
#include "catalog/items/customisation_manager_game.h"
#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/mover/third_person_controller.h"
#include "match/character/playable_character_data.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "match/world/layers.h"
#include "match/world/map.h"
#include "support/figure_mask.h"
#include "support/match_harness.h"
#include "support/scripted_player.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

constexpr std::array kRaces{RaceState::Altans, RaceState::Elgem, RaceState::Khaured, RaceState::Lopati,
                            RaceState::Oneros};
// The empty name means no armour: Dress takes every part off for it instead of equipping one.
constexpr std::array<const char*, 5> kArmour{"", "ranger", "bulwark", "raider", "astral"};
// Figures are not looked for through this mask; LensOf tests them separately, by their bounds.
const LayerMask kScenery = LayerMask::Of(Layers::kGround, Layers::kProp);

// A place on the map with its back to a wall, where a camera behind the character would be in the wall.
struct Nook {
    Vec3 place;
    float yaw;  // facing away from the wall
};

// Beside the nearest wall to each of the map's marks that has one within a few metres.
std::vector<Nook> NooksOf(const Map& map) {
    constexpr float kFromWall = 0.45f, kSearch = 4;
    std::vector<Nook> nooks;
    for (const char* kind : {"SpawnRed", "SpawnBlue", "CratePoint", "TeleportOrb"}) {
        for (const Object* mark : map.Marks(kind)) {
            const Vec3 chest = mark->Position() + kUp * 1.2f;
            std::optional<Physics::Hit> nearest;
            // Twelve level rays, 30 degrees apart, leave from chest height, so low steps and kerbs
            // do not count as walls. The closest hit wins, and on a tie the earlier direction
            // stays.
            for (float yaw = 0; yaw < 360; yaw += 30) {
                const auto hit = Physics::CastRay({chest, Euler(0, yaw, 0) * kForward}, kSearch, {kScenery});
                if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            }
            if (!nearest) continue;
            const Vec3 away = Normalized(Flattened(nearest->normal));
            // The wall point gives only the horizontal place; the height comes from the mark. For
            // a mark at height 2 the chest is at 3.2 and the downward ray runs from 4.2 to 0.2, so
            // it finds ground up to 2.2 above the mark or 1.8 below it.
            const Vec3 above = Flattened(nearest->point + away * kFromWall) + kUp * (chest.y + 1);
            const auto ground = Physics::CastRay({above, -kUp}, 4, {kScenery});
            // A surface whose normal has no level part gives no direction to face, so the length
            // test drops it. A place without ground under it is dropped as well.
            if (ground && Length(away) > 0.5f) nooks.push_back({ground->point, EulerAngles(LookRotation(away)).y});
        }
    }
    return nooks;
}

class CameraView : public testing::TestWithParam<GameName> {
protected:
    // Weapons are unlocked before the match begins, so that red enters it with them.
    CameraView() {
        ScriptedPlayer::UnlockAllWeapons(red);
        match.Begin();
    }

    // Whoever has the turn, with a few seconds of it left.
    Device& Active() {
        // The longest wait after a call here is 2.2 seconds, at a turn's start (0.7 and then 1.5),
        // so five seconds keep the turn from changing hands in the middle of a check.
        constexpr float kLeast = 5;
        Device* owner = match.ActivePlayer();
        if (!owner || owner->With([] { return LevelController::instance()->SecondsLeft(); }) < kLeast)
            EXPECT_TRUE(match.PassTurn());
        return *match.ActivePlayer();
    }
    static PlayableCharacter& Figure(Device& owner) { return MatchHarness::CharacterOf(owner); }
    // The instance is asked for inside With because each device has its own rig; callers go on to
    // use it inside the owner's With too.
    static ThirdPersonCameraController& Rig(Device& device) {
        return *device.With(ThirdPersonCameraController::instance);
    }
    // Changes the race and the four armour parts of the owner's figure in place. Part ids are
    // joined from the two names, as in "ranger_helmet"; a part that the catalogue does not have
    // keeps what it wore before.
    void Dress(Device& owner, RaceState race, const char* armour) {
        owner.With([&] {
            PlayableCharacter& figure = Figure(owner);
            figure.race = race;
            PlayerSkinManager& skin = *figure.playerSkinManager;
            for (const char* part : {"helmet", "torso", "hands", "legs"}) {
                const auto* piece = CustomisationManager_Game::Instance()->GetItemDataFromID(
                    *armour ? fmt::format("{}_{}", armour, part) : "");
                if (piece) skin.Equip(*piece);
            }
            if (!*armour)
                skin.UnEquipHelmetMesh(), skin.UnEquipTorsoMesh(), skin.UnEquipHandMesh(), skin.UnEquipLegMesh();
        });
    }

    void Put(Device& owner, const Nook& nook) {
        owner.With([&] { Figure(owner).GetObject().SetPose(nook.place, Euler(0, nook.yaw, 0)); });
    }

    std::vector<Nook> Nooks(Device& device) {
        return device.With([] { return NooksOf(*App::Current().scenes.FindComponents<Map>().front()); });
    }

    // The harness must be declared before the players, since their initialisers call it and
    // members are built in order of declaration.
    MatchHarness match{GetParam()};
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
};

// Where the main camera stands, and whether it is clear of every collider and figure.
struct Lens {
    Vec3 place;
    std::string blocker;  // empty when clear
};

Lens LensOf(Device& device) {
    return device.With([] {
        const Vec3 place = Camera::Main()->GetObject().Position();
        // Scenery is tested first and ends the search, so a lens that is both in a wall and near a
        // figure is reported as "scenery".
        if (Physics::AnyInSphere(place, 0.2f, {kScenery})) return Lens{place, "scenery"};
        for (const auto* figure : App::Current().scenes.FindComponents<PlayableCharacter>()) {
            const bool isStanding = !figure->HasDied();  // the bounds are those of the figure at rest
            if (isStanding && CombinedBounds(figure->playerSkinManager->GetObject()).DistanceTo(place) < 0.1f)
                return Lens{place, "a figure"};
        }
        return Lens{place, ""};
    });
}

// The share of rays through the picture that meet scenery within a metre of the lens.
float CrowdedShare(Device& device) {
    return device.With([] {
        const Camera& camera = *Camera::Main();
        int crowded = 0, all = 0;
        // Samples run at 0.1, 0.3, 0.5, 0.7 and 0.9 on both axes, 25 rays in all. Under the limit
        // of 0.1 used below, two crowded rays pass (0.08) and three fail (0.12).
        for (float x = 0.1f; x < 1; x += 0.2f) {
            for (float y = 0.1f; y < 1; y += 0.2f, ++all)
                crowded += Physics::CastRay(camera.ViewportRay({x, y}), 1, {kScenery}).has_value();
        }
        return static_cast<float>(crowded) / static_cast<float>(all);
    });
}

// Backed against a wall, facing out, each race in turn: the swing to it and the view at the turn's start.
TEST_P(CameraView, TheTurnStartsWithTheCameraClearOfSceneryAndFigures) {
    const std::vector<Nook> nooks = Nooks(red);
    // Six places are enough for each of the five races to get at least one.
    ASSERT_GE(nooks.size(), 6u);
    for (std::size_t i = 0; i < nooks.size(); ++i) {
        Device& owner = Active();
        const RaceState race = kRaces[i % kRaces.size()];
        Dress(owner, race, "");
        Put(owner, nooks[i]);
        // Setup comes after the figure is dressed and moved, so that the swing under test goes to
        // the figure where it now stands.
        owner.With([&] {
            const ThirdPersonController& mover = *Figure(owner).thirdPersonController;
            Rig(owner).Setup(mover.cameraTarget, mover.aimTarget);
        });
        const std::string where = fmt::format("{} at {}", EnumName(race), i);
        // The view is measured twice: as the swing ends, when only the lens has to be clear, and
        // 1.5 seconds later, when the whole picture counts.
        match.Run(0.7f);
        EXPECT_EQ(LensOf(owner).blocker, "") << "at the swing's end, " << where;
        match.Run(1.5f);
        EXPECT_EQ(LensOf(owner).blocker, "") << where;
        EXPECT_LE(CrowdedShare(owner), 0.1f) << where;
        const FigureMask mask(owner, Figure(owner).GetObject());
        // The two limits work together: the figure may fill at most a quarter of the picture, yet
        // must take up at least one part in 200, so a view that has lost it fails as well.
        EXPECT_LE(mask.Share(), 0.25f) << where;
        EXPECT_GE(mask.Share(), 0.005f) << where;
        // HasFailure stays true for the rest of the test, so after the first failure every later
        // place is pictured too, not just each fifth.
        if (i % 5 == 0 || HasFailure())
            owner.SavePicture(fmt::format("camera_turn_start_{}_{}", EnumName(GetParam()), i));
    }
}

// In the open, each race in each armour: the crosshair, and the shot's way from the muzzle to it, are the target's.
TEST_P(CameraView, TheOwnFigureKeepsClearOfTheCrosshairWhileAiming) {
    constexpr Vec2 kCrosshair{0.5f}, kAround{0.12f, 0.18f};
    for (const RaceState race : kRaces) {
        for (const char* armour : kArmour) {
            for (const WeaponName weapon : {WeaponName::Rifle, WeaponName::Grenade, WeaponName::Mortar}) {
                Device& owner = Active();
                Dress(owner, race, armour);
                owner.With([&] {
                    auto& weapons = *Figure(owner).playerWeaponManager;
                    // The weapon is switched before the aim camera starts, because currentWeapon
                    // is handed to that camera on the next line.
                    weapons.UpdateWeaponData(*weapons.FindWeapon(weapon)->weaponData);
                    Rig(owner).ActivateAimCamera(EulerAngles(Figure(owner).GetObject().Rotation()).y,
                                                 weapons.currentWeapon.Get());
                });
                match.Run(0.9f);
                const std::string what =
                    fmt::format("{} in {} with {}", EnumName(race), *armour ? armour : "nothing", EnumName(weapon));
                const FigureMask mask(owner, Figure(owner).GetObject());
                EXPECT_LE(mask.Share(kCrosshair, kAround), 0.02f) << what;
                if (weapon == WeaponName::Rifle) {
                    const Vec3 muzzle = owner.With([&] {
                        const Weapon& rifle = *Figure(owner).playerWeaponManager->currentWeapon.Get();
                        // A weapon without a nozzle is measured from its own position. The result
                        // is in viewport terms, and the depth is dropped below when it becomes a
                        // Vec2.
                        return Camera::Main()->ToViewport(
                            (rifle.nozzle ? *rifle.nozzle : rifle.GetObject()).Position());
                    });
                    // The first 30 percent of the way is left out, so the figure may overlap the
                    // picture close to the muzzle. With a muzzle at (0.7, 0.3), the first point
                    // tested is (0.64, 0.36).
                    for (float along = 0.3f; along <= 1; along += 0.05f) {
                        const Vec2 point = Lerp(Vec2(muzzle), kCrosshair, along);
                        EXPECT_FALSE(mask.Covers(point)) << what << " at " << along;
                    }
                }
                // This compares pointers, not text; it holds because armour is itself read out of
                // kArmour.
                if (race == RaceState::Lopati && (!*armour || armour == kArmour.back()))
                    owner.SavePicture(fmt::format("camera_aim_{}_{}_{}", EnumName(GetParam()), EnumName(weapon),
                                                  *armour ? armour : "bare"));
                // Back to the primary view, so that the next weapon enters aiming afresh rather
                // than from an aim already running.
                owner.With([&] { Rig(owner).ActivatePrimaryCamera(); });
            }
        }
    }
}

// Each race wins in turn, facing a wall: the view that closes the match shows it whole, unhidden, from the open.
TEST_P(CameraView, TheMatchEndsOnTheWinnerClearOfWalls) {
    const std::vector<Nook> nooks = Nooks(red);
    for (std::size_t i = 0; i < 2 * kRaces.size(); ++i) {
        // A match can be won only once, so each pass plays its own; the fixture's match serves
        // only to find the nooks.
        MatchHarness ending(GetParam(), i + 2);
        Device& winner = ending.AddPlayer();
        Device& loser = ending.AddPlayer();
        ending.Begin();
        const RaceState race = kRaces[i % kRaces.size()];
        const std::string where = fmt::format("{} at {}", EnumName(race), i * 2);
        winner.With([&] {
            PlayableCharacter& figure = MatchHarness::CharacterOf(winner);
            figure.race = race;
            // Takes every second nook and wraps round: with 12 nooks, passes 0 to 5 use 0, 2, 4,
            // 6, 8 and 10, and pass 6 starts again at 0.
            const Nook& nook = nooks[i * 2 % nooks.size()];
            // A nook's yaw points away from its wall, so the half turn makes the winner face it.
            figure.GetObject().SetPose(nook.place, Euler(0, nook.yaw + 180, 0));
        });
        loser.With([&] { MatchHarness::CharacterOf(loser).playableCharacterData->Damage(500, RaceState::Altans); });
        ASSERT_TRUE(ending.RunUntil([&] { return ending.HasResult(); }, 10));
        // The result arrives before the closing view is in place; these four seconds let it
        // settle.
        ending.Run(4);
        EXPECT_EQ(LensOf(winner).blocker, "") << where;
        const FigureMask mask(winner, MatchHarness::CharacterOf(winner).GetObject());
        EXPECT_GE(mask.Share(), 0.015f) << where;
        EXPECT_LE(mask.Share(), 0.4f) << where;
        // Compares the figure's share around the middle with its share of the whole picture: a
        // share of 0.1 overall needs at least 0.08 here.
        EXPECT_GE(mask.Share(Vec2(0.5f), Vec2(0.3f)), mask.Share() * 0.8f) << "off the middle, " << where;
        winner.With([&] {
            const Vec3 chest = MatchHarness::CharacterOf(winner).GetObject().Position() + kUp * 1.2f;
            const Vec3 lens = Camera::Main()->GetObject().Position();
            EXPECT_FALSE(Physics::CastLine(lens, chest, {kScenery}).has_value()) << "hidden, " << where;
        });
        winner.SavePicture(fmt::format("camera_result_{}_{}", EnumName(GetParam()), i));
    }
}

// Becomes the suffix of each test's name, where GoogleTest accepts only letters, digits and
// underscores and needs every name to be different.
std::string Name(const testing::TestParamInfo<GameName>& info) {
    return std::string(EnumName(info.param));
}

INSTANTIATE_TEST_SUITE_P(Maps, CameraView,
                         testing::Values(GameName::Test_Jungle, GameName::Test_Frozen, GameName::Test_Urban), Name);

}  // namespace
}  // namespace Quorvane::Testing
