/*
 * Checks how red's camouflage looks to both players and what ends it. The fixture turns red into
 * an Elgem, remembers its materials and uses the first ability, so each test starts with the fade
 * already finished. The tests then cause a hit, a change of weapon, a change of turn or a change
 * of phase, and compare the materials on each screen with those remembered.
 */
#include "ability_test.h"
#include "match/character/player_world_canvas.h"
#include "match/combat/weapons/network_player_weapon_manager.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

class Camouflage : public AbilityTest {
protected:
    Camouflage() {
        Become(RaceState::Elgem);
        // Taken before the ability is tapped, as this is the look that must come back exactly.
        before = Looks(red);
        hands.Tap("Ability1");
        match.Run(AbilityControl::kCamouflageSeconds + 0.3f);
    }

    bool IsUnseen(Device& viewer) {
        // Reads the viewer's own copy of red's character, so the two devices are checked
        // separately.
        return viewer.With([&] { return Seen(red, viewer).abilityControl->isInvisible.Get(); });
    }
    bool ShowsPlate(Device& viewer) {
        return viewer.With([&] { return Seen(red, viewer).overheadCanvas->GetObject().IsActive(); });
    }

    std::vector<Material> before;
};

TEST_F(Camouflage, FadesOnEveryScreenAndAHitBringsItBack) {
    for (Device* viewer : both) {
        EXPECT_TRUE(IsUnseen(*viewer));
        EXPECT_TRUE(All(Looks(*viewer), [](const Material& look) { return look.IsSeeThrough(); }));
    }
    EXPECT_TRUE(ShowsPlate(red));
    EXPECT_FALSE(ShowsPlate(blue)) << "the others lose sight of its name and health";

    blue.With([&] { Seen(red, blue).playableCharacterData->DamageByWorld(10); });
    match.Run(AbilityControl::kCamouflageSeconds + 0.3f);
    for (Device* viewer : both) {
        EXPECT_FALSE(IsUnseen(*viewer));
        EXPECT_EQ(Looks(*viewer), before);
        EXPECT_TRUE(ShowsPlate(*viewer));
    }
    EXPECT_EQ(hands.Read("Ability1/Cooldown"), "2");
}

TEST_F(Camouflage, ANewWeaponStaysSeeThroughAndTheOldOneIsRestored) {
    const auto rifleLook = [this](Device& viewer) {
        return viewer.With([&] {
            const Weapon& rifle =
                *MatchHarness::CharacterOf(red, 0, viewer).playerWeaponManager->FindWeapon(WeaponName::Rifle);
            // The rifle has been put away by the time it is examined, so the search has to include
            // inactive objects.
            return rifle.model->GetInChildren<MeshRenderer>(true)->material;
        });
    };
    hands.Tap("Backpack");
    hands.Tap("Weapons/Sword");
    match.Run(0.5f);
    for (Device* viewer : both) {
        EXPECT_TRUE(All(Looks(*viewer), [](const Material& look) { return look.IsSeeThrough(); }));
        EXPECT_EQ(rifleLook(*viewer), Material());
    }
}

TEST_F(Camouflage, IsAllButInvisibleBetweenItsTurns) {
    ASSERT_TRUE(match.PassTurn());
    for (Device* viewer : both) {
        // Stricter than IsSeeThrough: while blue has the turn, the tint's alpha must be exactly 0,
        // on red's own screen too.
        EXPECT_TRUE(All(Looks(*viewer), [](const Material& look) { return look.tint.a == 0; }));
    }
    // The second pass brings the turn back to red, and there the camouflage ends.
    ASSERT_TRUE(match.PassTurn());
    match.Run(AbilityControl::kCamouflageSeconds + 0.3f);
    for (Device* viewer : both) EXPECT_EQ(Looks(*viewer), before);
}

TEST_F(Camouflage, ShootingGivesItAway) {
    // No shot is fired; entering the Action phase is enough to end the camouflage.
    red.With([&] { Own(red).RPCChangeTurnPhase(TurnPhase::Action); });
    match.Run(AbilityControl::kCamouflageSeconds + 0.3f);
    for (Device* viewer : both) EXPECT_EQ(Looks(*viewer), before);
}

}  // namespace
}  // namespace Quorvane::Testing
