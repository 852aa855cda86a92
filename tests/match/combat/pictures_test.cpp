/*
 * Plays short scenes and saves screenshots of them; what it asserts is only that a scene got as
 * far as it should. For weapons, a scripted player is placed where it has a shot and makes its
 * attack, and both devices are photographed at set moments around it. For the turn HUD, one
 * player's screen is resized and its controls tapped, and a picture is taken once the screen has
 * had time to settle.
 */
#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "base/text.h"
#include "engine/platform/screen.h"
#include "support/marksman.h"
#include "support/match_harness.h"
#include "support/route.h"
#include "support/scripted_player.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

struct Take {
    WeaponName weapon;
    float range;
    float release;  // seconds from the tap
};

// Keeps each weapon's aim, release, flight and hit, from its owner's screen and the opponent's, for people to look at.
class WeaponPictures : public testing::TestWithParam<Take> {
protected:
    WeaponPictures() {
        ScriptedPlayer::UnlockAllWeapons(red);
        match.Begin();
        for (Device* player : match.players) player->With([] { Service<Screen>().size = {960, 540}; });
    }

    // Somewhere on the way between the two, within the weapon's range.
    void StandOff() {
        // Route and shot are searched for in red's own app, with blue as red sees it.
        const App::Scope scope(red.app);
        const PlayableCharacter& target = MatchHarness::CharacterOf(blue, 0, red);
        // Tries the route's places in order and stays at the first from which the target is both
        // within range and can be hit. If none will do, the shooter is left at the end of the
        // route.
        for (const Vec3 place : FindRoute(shooter().GetObject(), target.GetObject().Position())) {
            shooter().GetObject().SetPosition(place);
            const bool isNear = Distance(place, target.GetObject().Position()) < GetParam().range;
            if (isNear && FindShot(shooter(), GetParam().weapon, target)) return;
        }
    }

    void Keep(std::string_view moment) {
        const std::string name = fmt::format("weapon_{}_{}", ToLower(EnumName(GetParam().weapon)), moment);
        red.SavePicture(name + "_owner");
        blue.SavePicture(name + "_opponent");
    }

    PlayableCharacter& shooter() { return MatchHarness::CharacterOf(red); }

    // Declared first, since both devices are made by it.
    MatchHarness match{GameName::Test_Jungle};
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
};

TEST_P(WeaponPictures, FromBothScreens) {
    StandOff();
    ScriptedPlayer script(match, red, GetParam().weapon == WeaponName::Rifle ? 2 : 1);
    script.onlyWeapon = GetParam().weapon;
    // The attack being recorded is the moment from which release is counted.
    ASSERT_TRUE(match.RunUntil([&] { return !script.attacks.empty(); }, 25));
    Keep("0_aim");
    match.Run(GetParam().release);
    Keep("1_release");

    const auto& health = MatchHarness::CharacterOf(blue).playableCharacterData->CurrentHealth;
    // Not asserted: a slow projectile is caught in the air after one second, while a quick hit
    // ends the wait early. The stricter wait below then returns at once if blue has already lost
    // more than 10 health.
    match.RunUntil([&] { return health < 90; }, 1);
    Keep("2_flight");
    ASSERT_TRUE(match.RunUntil([&] { return health < 90; }));
    match.Run(0.14f);
    Keep("3_hit");
    match.Run(0.9f);
    Keep("4_after");
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponPictures,
                         testing::Values(Take{WeaponName::Rifle, 22, 0.08f}, Take{WeaponName::Grenade, 16, 0.46f},
                                         Take{WeaponName::Mortar, 35, 0.12f}, Take{WeaponName::Sword, 3, 0.3f},
                                         Take{WeaponName::Dagger, 2, 0.22f}, Take{WeaponName::Axe, 3, 0.42f},
                                         Take{WeaponName::Ranged_Axe, 14, 0.5f},
                                         Take{WeaponName::Ranged_Dagger, 20, 0.5f}),
                         [](const auto& test) { return std::string(EnumName(test.param.weapon)); });

TEST(TurnHudPictures, InEveryShapeAndMode) {
    MatchHarness match(GameName::Frozen_1v1);
    Device& player = match.AddPlayer();
    ScriptedPlayer::UnlockAllWeapons(player);
    match.Begin();
    const Hands hands = match.HandsOf(player);
    const auto keep = [&](std::string_view name, Int2 size = {1280, 720}) {
        player.With([size] { Service<Screen>().size = size; });
        match.Run(1.5f);
        player.SavePicture(fmt::format("turn_hud_{}", name));
    };
    keep("20_9", {1600, 720});
    hands.Tap("Settings");
    keep("4_3", {960, 720});
    hands.Tap("Settings");
    for (const char* weapon : {"Rifle", "Mortar"}) {
        hands.Tap("Backpack");
        keep("backpack");
        hands.Tap(fmt::format("Weapons/{}", weapon));
        hands.Tap("Aim");
        keep(ToLower(weapon) + "_aim");
        // Lowers the weapon before the next round opens the backpack.
        hands.Tap("Aim");
    }
    keep("mortar");
}

}  // namespace
}  // namespace Quorvane::Testing
