#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "base/waits.h"
#include "engine/camera/camera.h"
#include "match/character/mover/third_person_controller.h"
#include "match/world/layers.h"
#include "match/world/map.h"
#include "support/marksman.h"
#include "support/match_harness.h"
#include "support/thumbs.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

const LayerMask kScenery = LayerMask::Of(Layers::kGround, Layers::kProp);
constexpr int kBurstDamage = 30;  // three bullets of the rifle, between fighters without a race
constexpr float kNearCover = 6;   // metres from the muzzle

// A shooter's spot on the map, and an enemy's.
struct Lane {
    Vec3 from, at;     // feet
    bool behindCover;  // something that a camera over the shoulder sees over stands in the barrel's own way
};

// The rifle's view stands about this far from its muzzle, and the muzzle this far from the eye, in the aim's frame.
constexpr Vec3 kMuzzleFromEye{0.2f, -0.35f, 0.6f}, kLensFromMuzzle{0.9f, 0.9f, -4.3f};
constexpr float kEyeHeight = 1.45f, kChestHeight = 1.1f;

std::optional<Vec3> GroundUnder(Vec3 point) {
    const auto ground = Physics::CastRay({point + kUp * 4.f, -kUp}, 8, {kScenery});
    return ground ? std::optional(ground->point) : std::nullopt;
}

// Nothing when the enemy could not stand there, or a camera over the shoulder would not see its chest.
std::optional<Lane> Judge(Vec3 from, Vec3 toward) {
    const auto at = GroundUnder(toward);
    if (!at || std::abs(at->y - from.y) > 3 || Physics::AnyInSphere(*at + kUp * 1.f, 0.45f, {kScenery})) return {};
    const Vec3 eye = from + kUp * kEyeHeight, chest = *at + kUp * kChestHeight;
    const Quat aim = LookRotation(chest - eye);
    const Vec3 muzzle = eye + aim * kMuzzleFromEye, lens = muzzle + aim * kLensFromMuzzle;
    if (Physics::CastLine(lens, chest, {kScenery}) || Physics::CastLine(eye, lens, {kScenery})) return {};
    const auto cover = Physics::CastSphere(muzzle, chest, 0.06f, {kScenery});
    if (cover && cover->distance > kNearCover) return {};
    return Lane{from, *at, cover.has_value()};
}

// From every spawn, crate and orb mark, in twelve directions, at 10, 20 and 30 metres: `count` of each kind, spread
// over all that were found.
std::vector<Lane> LanesOn(const Map& map, std::size_t count) {
    std::vector<Lane> found[2];
    for (const char* kind : {"SpawnRed", "SpawnBlue", "CratePoint", "TeleportOrb"}) {
        for (const Object* mark : map.Marks(kind)) {
            const auto from = GroundUnder(mark->Position());
            for (float yaw = 0; from && yaw < 360; yaw += 30) {
                for (const float range : {10.f, 20.f, 30.f}) {
                    if (const auto lane = Judge(*from, *from + Euler(0, yaw, 0) * kForward * range))
                        found[lane->behindCover].push_back(*lane);
                }
            }
        }
    }
    std::vector<Lane> chosen;
    for (const auto& kind : found) {
        for (std::size_t i = 0; i < count && i < kind.size(); ++i) chosen.push_back(kind[i * kind.size() / count]);
    }
    return chosen;
}

// A person with the rifle: the aim button, a thumb on the look area until the crosshair lies on the enemy, then the
// shoot button. It notes whether the HUD warned that the shot was blocked.
class Gunner final : public Tracked {
public:
    Gunner(Harness& harness, Device& device) : thumbs(Hands(harness, device)), device(device) {}
    ~Gunner() override { std::ranges::for_each(routines, &RoutineHandle::Stop); }

    void Fire(PlayableCharacter& shooter, PlayableCharacter& target) {
        device.With([&] { Burst(shooter, target).Start(Watch(), routines); });
    }

    bool isAimed = false, hasFired = false, isOnTarget = false, wasWarned = false;

private:
    Routine Burst(Handle<PlayableCharacter> shooter, Handle<PlayableCharacter> target) {
        co_await thumbs.Tap("Aim");
        co_await thumbs.AwaitControl("Shoot");
        co_await Seconds(0.3f);
        for (int tries = 0; tries < 6 && shooter && target && !(isOnTarget = IsOn(*shooter, *target)); ++tries) {
            const Object& view = Camera::Main()->GetObject();
            const Vec3 sight = ChestOf(*target) - view.Position();
            co_await thumbs.TurnTo(shooter,
                                   Thumbs::FacingOf(*shooter) + FacingAlong(sight) - FacingAlong(view.Forward()));
            co_await Seconds(0.3f);
        }
        wasWarned = thumbs.hands.Sees("ShotBlocked");
        isAimed = true;
        co_await Seconds(0.2f);  // a moment to look, as a person takes
        co_await thumbs.Tap("Shoot");
        hasFired = true;
    }

    // What the middle of the crosshair shows.
    static bool IsOn(const PlayableCharacter& shooter, const PlayableCharacter& target) {
        const auto seen = Physics::CastRay(Camera::Main()->ViewportRay(), 200, {Layers::kSolid, &shooter.GetObject()});
        return seen && seen->collider->GetObject().IsWithin(target.GetObject());
    }

    Thumbs thumbs;
    Device& device;
    std::vector<RoutineHandle> routines;
};

class AimTruth : public testing::TestWithParam<GameName> {
protected:
    AimTruth() {
        match.Begin();
        for (Device* player : {&red, &blue}) player->With([player] { Figure(*player).race = RaceState::none; });
    }

    static PlayableCharacter& Figure(Device& owner) { return MatchHarness::CharacterOf(owner); }

    // Red's turn, with time enough for a burst.
    void AwaitRedsTurn() {
        for (int turns = 0; turns < 4; ++turns) {
            const bool hasTime = match.ActivePlayer() == &red &&
                                 red.With([] { return LevelController::instance()->SecondsLeft(); }) > 20;
            if (hasTime) return;
            ASSERT_TRUE(match.PassTurn());
        }
        FAIL() << "red never had the turn";
    }

    void Place(const Lane& lane) {
        const Quat facing = Euler(0, EulerAngles(LookRotation(Flattened(lane.at - lane.from))).y, 0);
        red.With([&] { Figure(red).GetObject().SetPose(lane.from, facing); });
        blue.With([&] {
            Figure(blue).GetObject().SetPose(lane.at, Inverse(facing));
            Figure(blue).playableCharacterData->CurrentHealth = 100;
        });
        match.Run(1.5f);
    }

    // The damage that the burst did, or nothing when the crosshair never came onto the enemy. With a `picture` name,
    // red's screen is kept as it aims and as the burst lands.
    std::optional<int> Take(const Lane& lane, bool& wasWarned, const std::string& picture = {}) {
        AwaitRedsTurn();
        Place(lane);
        Gunner gunner(match, red);
        gunner.Fire(Figure(red), MatchHarness::CharacterOf(blue, 0, red));
        EXPECT_TRUE(match.RunUntil([&] { return gunner.isAimed; }, 15));
        if (!picture.empty()) red.SavePicture(picture + "_aimed");
        EXPECT_TRUE(match.RunUntil([&] { return gunner.hasFired; }, 15));
        if (!picture.empty()) {
            match.Run(0.5f);
            red.SavePicture(picture + "_hit");
        }
        EXPECT_TRUE(match.RunToNextTurn(20));
        wasWarned = gunner.wasWarned;
        if (!gunner.isOnTarget) return std::nullopt;
        return 100 - blue.With([this] { return Figure(blue).playableCharacterData->CurrentHealth.Get(); });
    }

    MatchHarness match{GetParam()};
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
};

// No burst with the crosshair on an enemy misses, wholly or in part, unless the HUD said before it that it would.
// Cover near the shooter that the camera sees over takes none of it.
TEST_P(AimTruth, ABurstWithTheCrosshairOnAnEnemyHitsOrWasMarkedBlocked) {
    const std::vector<Lane> lanes =
        red.With([] { return LanesOn(*App::Current().scenes.FindComponents<Map>().front(), 7); });
    int aimed[2] = {}, hits[2] = {};
    for (const Lane& lane : lanes) {
        bool wasWarned = false;
        // The first shot over cover is kept for people to look at.
        const bool isFirstOverCover = lane.behindCover && &lane == &*std::ranges::find(lanes, true, &Lane::behindCover);
        const auto damage =
            Take(lane, wasWarned, isFirstOverCover ? fmt::format("aim_over_cover_{}", EnumName(GetParam())) : "");
        const std::string where =
            fmt::format("from ({:.1f}, {:.1f}, {:.1f}) at {:.0f} m{}", lane.from.x, lane.from.y, lane.from.z,
                        Distance(lane.from, lane.at), lane.behindCover ? ", behind cover" : "");
        if (!damage) continue;
        ++aimed[lane.behindCover];
        hits[lane.behindCover] += *damage >= kBurstDamage;
        EXPECT_TRUE(*damage >= kBurstDamage || wasWarned)
            << "a silent miss of " << kBurstDamage - *damage << ", " << where;
    }
    EXPECT_GE(aimed[false], 3);
    EXPECT_GE(aimed[true], 3);
    EXPECT_GE(hits[true] * 2, aimed[true]) << "cover that the camera sees over stops most shots";
}

INSTANTIATE_TEST_SUITE_P(Maps, AimTruth,
                         testing::Values(GameName::Test_Jungle, GameName::Test_Frozen, GameName::Test_Urban),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace Quorvane::Testing
