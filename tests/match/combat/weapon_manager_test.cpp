/*
 * Checks that a weapon change on red's device shows in the same way there and on blue's. The
 * weapon is picked or the stick pushed on red alone; half a second later the helpers read the
 * models and the hand rigs from each device's own copy of red's character. Whole lists are
 * compared, so a model or rig left on from the weapon before fails the test just as a missing one
 * does.
 */
#include "base/enum_names.h"
#include "match/character/mover/third_person_controller.h"
#include "match/combat/weapons/network_player_weapon_manager.h"
#include "support/duel_test.h"
#include "support/thumbs.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

class WeaponManager : public DuelTest {
protected:
    // The models in the hand, and the hand rigs at full weight, as `viewer` sees red.
    static std::vector<WeaponName> ModelsShown(PlayableCharacter& seen) {
        std::vector<WeaponName> shown;
        for (const Weapon* weapon : seen.playerWeaponManager->weapons) {
            if (weapon->model->IsShown()) shown.push_back(weapon->weaponData->weaponName);
        }
        return shown;
    }

    static std::vector<std::string> RigsOn(PlayableCharacter& seen) {
        std::vector<std::string> on;
        for (const activeIK rig : EnumValues<activeIK>()) {
            const std::string name(EnumName(rig));
            // Only a full weight counts, so a rig that is still blending in or out is left out.
            // None stands for no rig and is not looked up.
            if (rig != activeIK::None && seen.thirdPersonController->animator->RigWeight(name) == 1) on.push_back(name);
        }
        return on;
    }

    Thumbs thumbs{hands};
};

TEST_F(WeaponManager, EveryPeerShowsTheModelAndHandPoseOfTheWeaponChosen) {
    struct Case {
        const char* pick;
        bool throwMode;
        WeaponName shown;
        const char* rig;
    };
    for (const Case& each : {Case{"Sword", false, WeaponName::Sword, "Sword_rig"},
                             {"Mortar", false, WeaponName::Mortar, "Mortar_rig"},
                             {"Axe", true, WeaponName::Ranged_Axe, "Axe_rig"},
                             {"Dagger", true, WeaponName::Ranged_Dagger, "Dagger_rig"},
                             {"Grenade", false, WeaponName::Grenade, "Grenade_rig"},
                             {"Rifle", false, WeaponName::Rifle, "Rifle_rig"}}) {
        Pick(each.pick);
        if (each.throwMode) hands.Tap("Aim");
        // Time for the choice to travel to blue and for the rig's weight to reach 1.
        match.Run(0.5f);
        for (Device* viewer : {&red, &blue}) {
            PlayableCharacter& seen = Seen(red, *viewer);
            EXPECT_EQ(ModelsShown(seen), std::vector{each.shown}) << each.pick;
            EXPECT_EQ(RigsOn(seen), std::vector<std::string>{each.rig}) << each.pick;
            EXPECT_EQ(seen.playerWeaponManager->equippedWeapon->GetObject().name, EnumName(each.shown));
        }
        // Back out of throw mode, so that the next weapon is picked from the same state as the
        // first.
        if (each.throwMode) hands.Tap("Aim");
    }
}

TEST_F(WeaponManager, SprintingLowersTheHandPoseOnEveryPeerUntilItStops) {
    Pick("Sword");
    red.With([&] { thumbs.PushStick(Own(red), {0, 1.1f}); });  // past the rim, as a sprint is
    match.Run(0.5f);
    for (Device* viewer : {&red, &blue}) EXPECT_TRUE(RigsOn(Seen(red, *viewer)).empty());

    // Still moving, but within the rim: the pose comes back without the stick being let go.
    red.With([&] { thumbs.PushStick(Own(red), {0, 0.7f}); });
    match.Run(0.5f);
    for (Device* viewer : {&red, &blue}) EXPECT_EQ(RigsOn(Seen(red, *viewer)), std::vector<std::string>{"Sword_rig"});
    thumbs.LiftAll();
}

}  // namespace
}  // namespace Quorvane::Testing
