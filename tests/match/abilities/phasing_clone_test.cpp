/*
 * Follows the decoy that red's character leaves behind as an Elgem: its looks, its weapon, when it
 * can be hit, what removes it, and how many may stand at once. Cast taps the ability and runs half
 * a second, so that both devices have their own copy before anything is read. CloneSeenBy and
 * CloneCount read the clone list of red's character as the given viewer holds it, so each check
 * covers the caster's screen and the opponent's. The last test turns to the resist ability in the
 * same two-screen way.
 */
#include "match/abilities/phasing_clone.h"

#include "ability_test.h"
#include "engine/physics/collider.h"
#include "match/character/player_world_canvas.h"
#include "match/combat/weapons/network_player_weapon_manager.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

class PhasingCloneTest : public AbilityTest {
protected:
    PhasingCloneTest() { Become(RaceState::Elgem); }

    void Cast() {
        hands.Tap("Ability2");
        match.Run(0.5f);
    }

    // Takes the first entry, which suits tests that cast once. The lookup runs inside the viewer's
    // own context, because a clone is a different object on each device.
    PhasingClone* CloneSeenBy(Device& viewer) {
        return viewer.With([&]() -> PhasingClone* {
            NetworkObject* clone = Seen(red, viewer).clones[0];
            return clone ? clone->Get<PhasingClone>() : nullptr;
        });
    }
    int CloneCount(Device& viewer) {
        return viewer.With([&] { return Seen(red, viewer).clones.Count(); });
    }
};

TEST_F(PhasingCloneTest, HoldsTheCastersWeaponOrNone) {
    struct Case {
        const char* weapon;
        bool throws;
        std::optional<WeaponName> shown;
    };
    for (const Case& each : {Case{"Sword", false, WeaponName::Sword}, Case{"Axe", true, std::nullopt}}) {
        hands.Tap("Backpack");
        hands.Tap(fmt::format("Weapons/{}", each.weapon));
        if (each.throws) hands.Tap("Aim");
        red.With([&] { Own(red).ToggleAbility(1, true); });  // the HUD hides it while throwing
        match.Run(0.5f);
        for (Device* viewer : both) {
            // The last entry is the newest, so the second case looks at its own clone and not at
            // the one cast with the sword.
            const PhasingClone& clone =
                *viewer->With([&] { return Seen(red, *viewer).clones[CloneCount(*viewer) - 1]->Get<PhasingClone>(); });
            // An empty optional equals no weapon name, so the throwing case expects each model to
            // be off, while the sword case expects exactly the sword's model to be on.
            for (const auto& [name, model] : clone.weapons)
                EXPECT_EQ(model->IsActive(), name == each.shown) << each.weapon << " " << EnumName(name);
            EXPECT_EQ(clone.current_weapon != nullptr, each.shown.has_value());
        }
    }
}

TEST_F(PhasingCloneTest, LooksLikeItsCasterAndGlowsIn) {
    Cast();
    for (Device* viewer : both) {
        ASSERT_EQ(CloneCount(*viewer), 1);
        const PhasingClone& clone = *CloneSeenBy(*viewer);
        EXPECT_EQ(viewer->With([&] { return clone.panel->IDText->text; }), Own(red).NickName.Get());
        EXPECT_EQ(clone.panel->RaceText->text, "Elgem");
        EXPECT_FALSE(clone.panel->shieldBarGo->IsActive()) << "the caster had no shield";
        EXPECT_LT(Distance(clone.GetObject().Position(), PlaceOf(red)), 0.1f);
        EXPECT_GT(clone.skin->torsoRenderer->material.fresnelColour.a, 0);
        EXPECT_TRUE(Rig(*viewer).xRayCam->layers.Has(clone.skin->torsoRenderer->GetObject().layer))
            << "the x-ray shows decoys as it shows characters";
    }
    // Twice the glow's length leaves a margin; a material equal to a default one shows that
    // nothing of the glow stays behind.
    match.Run(2 * PhasingClone::kGlowSeconds);
    for (Device* viewer : both) EXPECT_EQ(CloneSeenBy(*viewer)->skin->torsoRenderer->material, Material());
    EXPECT_EQ(hands.Read("Ability2/Cooldown"), "3");
}

TEST_F(PhasingCloneTest, CanBeHitOnlyAfterItsCastersTurnAndGoesAtTheFirstBlow) {
    Cast();
    for (Device* viewer : both) EXPECT_FALSE(CloneSeenBy(*viewer)->boxCollider->IsEnabled());
    ASSERT_TRUE(match.PassTurn());
    for (Device* viewer : both) EXPECT_TRUE(CloneSeenBy(*viewer)->boxCollider->IsEnabled());

    // The blow is dealt directly on blue's device with blue's own sword, so the test depends on
    // neither aim nor distance.
    blue.With([&] {
        Weapon& sword = *Own(blue).playerWeaponManager->FindWeapon(WeaponName::Sword);
        sword.DamageTarget(CloneSeenBy(blue)->GetObject(), Own(blue).GetObject().Position());
    });
    match.Run(0.5f);
    for (Device* viewer : both) EXPECT_EQ(CloneCount(*viewer), 0);
    EXPECT_EQ(match.HandsOf(blue).Find("PhasingClone"), nullptr);
}

TEST_F(PhasingCloneTest, AGrenadeThatLandsBesideItRemovesIt) {
    Cast();
    // The first pass makes the clone solid, and the second brings the turn back to red.
    ASSERT_TRUE(match.PassTurn());
    ASSERT_TRUE(match.PassTurn());
    // Each device moves its own copy, so that both have the clone 1.5 m beside blue when the
    // grenade lands.
    for (Device* viewer : both) {
        viewer->With([&] { CloneSeenBy(*viewer)->GetObject().SetPosition(PlaceOf(blue) + kRight * 1.5f); });
    }
    Attack(WeaponName::Grenade);
    ASSERT_TRUE(match.RunUntil([&] { return CloneCount(blue) == 0; }, 8));
    EXPECT_EQ(CloneCount(red), 0);
}

TEST_F(PhasingCloneTest, TheHundredAndFirstIsNotCast) {
    const int clones = red.With([&] {
        // The caster's own object fills the list, which spares a hundred real casts. A refused
        // spawn adds 0 to the count of 100; a successful one would make the sum at least 101.
        PlayableCharacter& caster = Own(red);
        while (!caster.clones.IsFull()) caster.clones.Add(caster.GetNetworkObject());
        return static_cast<int>(caster.SpawnPhasingClone() != nullptr) + caster.clones.Count();
    });
    EXPECT_EQ(clones, 100);
}

using Resist = AbilityTest;

TEST_F(Resist, ShowsOnEveryScreenUntilTheNextTurn) {
    Become(RaceState::Khaured);
    hands.Tap("Ability1");
    match.Run(0.3f);
    // True needs both the visible effect and the flag in the character's data, as the given device
    // sees them.
    const auto resists = [this](Device& viewer) {
        return viewer.With([&] {
            const PlayableCharacter& seen = Seen(red, viewer);
            return seen.abilityControl->resistVFX.front()->IsActive() &&
                   seen.playableCharacterData->resist_ability_active;
        });
    };
    for (Device* viewer : both) EXPECT_TRUE(resists(*viewer));
    // Two passes lead through blue's turn to red's next one, where the effect has to be gone.
    ASSERT_TRUE(match.PassTurn());
    ASSERT_TRUE(match.PassTurn());
    for (Device* viewer : both) EXPECT_FALSE(resists(*viewer));
}

}  // namespace
}  // namespace Quorvane::Testing
