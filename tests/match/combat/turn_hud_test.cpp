/*
 * Taps through the turn HUD in a two-player match and checks which controls, previews and numbers
 * it shows, and what the character then does. Red opens the match, so tests that need blue to act
 * pass the turn first. State is read from the device of the character's owner or from the other
 * player's copy, while the drawn alpha and the damage number are taken from the canvas nodes
 * themselves. ComeRound carries a test over a full round, to see what is left of an earlier turn.
 */
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "match/camera/third_person_camera_controller.h"
#include "match/character/player_world_canvas.h"
#include "match/hud/panels/game_ui.h"
#include "match/hud/turn/backpack.h"
#include "match/hud/turn/player_ui.h"
#include "profile/save/save_manager.h"
#include "support/duel_test.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

class TurnHud : public DuelTest {
protected:
    WeaponName Held(Device& owner) { return Own(owner).playerWeaponManager->currentWeapon->weaponData->weaponName; }
    bool ShowsLine() { return MatchHarness::Game(red).line->IsRunning(); }

    // Passes red's turn and then blue's. An assertion that fails here ends only this method; the
    // test itself goes on.
    void ComeRound() {
        ASSERT_TRUE(match.PassTurn());
        ASSERT_TRUE(match.PassTurn());
    }
};

TEST_F(TurnHud, ShowsTheControlsThatFitTheWeapon) {
    struct Case {
        const char* weapon;
        bool aim, crosshair, line;
    };
    // Grenade and Mortar show the line of their shot, Rifle the crosshair. Axe has Aim without
    // either, because there the button switches to throwing.
    for (const Case& each : {Case{"Grenade", false, false, true},
                             {"Rifle", true, true, false},
                             {"Mortar", true, false, true},
                             {"Sword", false, false, false},
                             {"Axe", true, false, false}}) {
        Pick(each.weapon);
        EXPECT_EQ(hands.Sees("GameplayPanel/Aim"), each.aim) << each.weapon;
        EXPECT_EQ(hands.Sees("Crosshair"), each.crosshair) << each.weapon;
        EXPECT_EQ(ShowsLine(), each.line) << each.weapon;
    }
    EXPECT_FALSE(match.HandsOf(blue).Sees("Shoot"));
}

TEST_F(TurnHud, ATurnThatEndsInThrowModeStartsWithTheDaggerAgain) {
    Pick("Dagger");
    hands.Tap("Aim");
    EXPECT_EQ(Held(red), WeaponName::Ranged_Dagger);
    EXPECT_TRUE(ShowsLine());
    EXPECT_FALSE(hands.Sees("Joystick"));

    // Throw mode is still on when the turn ends, and must not be found on when red's next turn
    // starts.
    ComeRound();
    EXPECT_EQ(Held(red), WeaponName::Dagger);
    EXPECT_FALSE(ShowsLine());
    EXPECT_TRUE(hands.Sees("Joystick"));
    hands.Tap("Aim");
    EXPECT_EQ(Held(red), WeaponName::Ranged_Dagger);
}

TEST_F(TurnHud, WhoeverHoldsTheAxeOrTheDaggerCanThrowItBeforeTheThrownOneIsUnlocked) {
    // Takes away the thrown variants alone, so that the Aim button can depend only on the weapon
    // held.
    red.With(
        [] { std::erase_if(LiveProfile().unlockedItemIDs, [](const auto& id) { return id.starts_with("ranged_"); }); });
    for (const auto& [weapon, thrown] :
         {std::pair{"Axe", WeaponName::Ranged_Axe}, {"Dagger", WeaponName::Ranged_Dagger}}) {
        Pick(weapon);
        ASSERT_TRUE(hands.Sees("GameplayPanel/Aim")) << weapon;
        hands.Tap("Aim");
        EXPECT_EQ(Held(red), thrown);
        hands.Tap("Aim");
    }
}

TEST_F(TurnHud, APreviewComesBackAfterOtherWeapons) {
    Pick("Mortar");
    // One shot, then another weapon over a whole round, and only then the mortar again: a preview
    // left over from earlier would not follow the drag.
    hands.Tap("Shoot");
    ASSERT_TRUE(match.RunToNextTurn());
    ASSERT_TRUE(match.PassTurn());
    Pick("Rifle");
    ComeRound();
    Pick("Mortar");
    const Vec3 before = MatchHarness::Game(red).line->points.back();
    hands.Drag("LookArea", {300, 0});
    EXPECT_GT(Distance(MatchHarness::Game(red).line->points.back(), before), 3);
}

TEST_F(TurnHud, WhatIsLockedStaysShut) {
    blue.With([&] { Own(blue).race = RaceState::Elgem; });
    ASSERT_TRUE(match.PassTurn());
    const Hands other = match.HandsOf(blue);
    other.Tap("Ability2");
    EXPECT_TRUE(other.Reads("Reach Level 8 to unlock this ability"));
    EXPECT_FALSE(Own(blue).ability2Active);

    other.Tap("Backpack");
    other.Tap("Weapons/Mortar");
    // The tap on the locked tile neither changes the weapon nor closes the backpack, which is why
    // it is closed by its own button below.
    EXPECT_EQ(Held(blue), WeaponName::Rifle);
    other.Tap("CloseBackpack");
    EXPECT_TRUE(other.Sees("Shoot"));
}

// As the screen draws it, from 0 to 1.
float DrawnAlphaOf(Device& device, std::string_view tile) {
    return device.With([tile] {
        const Object* shown = nullptr;
        for (const auto* backpack : App::Current().scenes.FindComponents<Dredgeling::Backpack>(true)) {
            if (backpack->GetObject().IsShown()) shown = &backpack->GetObject();
        }
        const Object& icon = *shown->Find(tile)->Find("Icon");
        const Graphic* picture = icon.Get<Image>();
        for (const CanvasNode& node : icon.GetInParent<Canvas>()->Nodes()) {
            if (node.graphic.Get() == picture) return node.alpha;
        }
        return -1.f;
    });
}

TEST_F(TurnHud, WhatCannotBeUsedIsDrawnFaded) {
    ASSERT_TRUE(match.PassTurn());
    match.HandsOf(blue).Tap("Backpack");
    match.Run(0.5f);
    EXPECT_EQ(DrawnAlphaOf(blue, "Rifle"), 1);
    EXPECT_LT(DrawnAlphaOf(blue, "Mortar"), 0.6f);
    EXPECT_LT(DrawnAlphaOf(blue, "Shield"), 0.6f);
}

TEST_F(TurnHud, TheLastShieldIsUsedOnce) {
    red.With([] { LiveProfile().UnlockItem(ItemIds::kShield); });
    // The second tap finds no shield left: 25 rather than 50, and a count of 0 rather than -1.
    for (int tap = 0; tap < 2; ++tap) {
        hands.Tap("Backpack");
        hands.Tap("Consumables/Shield");
    }
    match.Run(0.5f);
    EXPECT_EQ(Seen(red, blue).playableCharacterData->CurrentShield, 25);
    EXPECT_EQ(red.With([] { return LiveProfile().GetItemCount(ItemIds::kShield); }), 0);
}

TEST_F(TurnHud, ACooldownCountsTheCharactersOwnTurns) {
    red.With([&] {
        LiveProfile().UnlockItem(ItemIds::kAbility1);
        const AbilitySO& flight = *AbilityCatalog::Get().Find(AbilityID::Fly);
        Own(red).playerUI->SetAbility1Button(flight, true);
        Own(red).playerUI->StartAbilityCountDown(AbilityID::Fly);
    });
    // A round is two turns but takes only one off the number, so it goes 2, 1 and is gone. Until
    // then a tap on the ability does not start the flight.
    for (const char* shown : {"2", "1"}) {
        EXPECT_EQ(hands.Read("Ability1/Cooldown"), shown);
        hands.Tap("Ability1");
        EXPECT_FALSE(hands.Sees("FlyUp"));
        ComeRound();
    }
    hands.Tap("Ability1");
    EXPECT_TRUE(hands.Sees("FlyUp"));
}

// As its description says: no weapon in the air, and the same button lands for the shot.
TEST_F(TurnHud, AFlierLandsWithTheFlightButtonToShoot) {
    const AbilitySO& flight = *red.With([] { return AbilityCatalog::Get().Find(AbilityID::Fly); });
    EXPECT_THAT(flight.description, testing::HasSubstr("To fire, tap Flight again to land"));
    red.With([&] {
        LiveProfile().UnlockItem(ItemIds::kAbility1);
        Own(red).playerUI->SetAbility1Button(flight, true);
    });
    hands.Tap("Ability1");
    match.Run(1);
    EXPECT_TRUE(hands.Sees("FlyUp"));
    for (const char* control : {"Shoot", "GameplayPanel/Aim", "Backpack"}) EXPECT_FALSE(hands.Sees(control)) << control;

    hands.Tap("Ability1");
    // Landing takes time; only then do the weapon controls come back.
    match.Run(2);
    EXPECT_FALSE(hands.Sees("FlyUp"));
    EXPECT_FALSE(Own(red).thirdPersonController->isHovering);
    for (const char* control : {"Shoot", "GameplayPanel/Aim", "Backpack"}) EXPECT_TRUE(hands.Sees(control)) << control;
    hands.Tap("Shoot");
    EXPECT_EQ(Own(red).turnPhase, TurnPhase::Action);
}

TEST_F(TurnHud, AnAimAtAWallCloseByIsCalledOff) {
    // One wall stands 1 m behind red and one 2 m ahead: the aim begun here has ended by itself 2.3
    // s later, with the phase back at Movement and the backpack on offer.
    AddWall(kRedPlace + Vec3(0, 3, -1), {10, 6, 0.2f});
    AddWall(kRedPlace + Vec3(0, 3, 2), {10, 6, 0.2f});
    Place(red, kRedPlace + kRight);
    hands.Tap("Aim");
    match.Run(2.3f);
    EXPECT_EQ(Own(red).turnPhase, TurnPhase::Movement);
    EXPECT_TRUE(hands.Sees("Backpack"));
}

// The top of blue's damage number on red's screen, as a share of the screen's height from its foot.
float PopupTop(PlayableCharacter& seen) {
    const Text& popup = *seen.overheadCanvas->damageText;
    Canvas& canvas = *seen.overheadCanvas->GetObject().Get<Canvas>();
    for (const CanvasNode& node : canvas.Nodes()) {
        if (node.graphic.Get() != &popup) continue;
        // The middle of the text's top edge, first in the canvas's own units, then in the world,
        // then on the screen, where 0 is the foot and 1 the top.
        const Vec2 top = node.toPixels * Vec2(node.size.x / 2, node.size.y);
        return Camera::Main()->ToViewport(canvas.GetObject().ToWorld(Vec3(top, 0))).y;
    }
    return -1;
}

// Blue stands where its head is high on red's screen. Its damage number rises no further than the turn bar's edge.
TEST_F(TurnHud, ADamageNumberStaysBelowTheTurnBar) {
    // A point 9 m along the ray through 72 % of the screen's height.
    const Vec3 head = red.With([] {
        const Ray ray = Camera::Main()->ViewportRay({0.5f, 0.72f});
        return ray.origin + ray.direction * 9.f;
    });
    // The block is 1 m tall with its middle 2.75 m below the head, so its top is 2.25 m below,
    // just where blue is put.
    AddWall(head - Vec3(0, 2.25f + 0.5f, 0), {2, 1, 2});
    Place(blue, head - Vec3(0, 2.25f, 0));
    PlayableCharacter& seen = Seen(blue, red);
    red.With([&] { seen.overheadCanvas->ShowDamagePopup(12, true); });
    for (const float moment : {0.2f, 0.6f, 1.2f}) {
        match.Run(moment);
        red.TakePicture();
        // CoveredFromTop counts from the top and PopupTop from the foot: a bar that covers 0.1 of
        // the screen has its edge at 0.9.
        const float edge = 1 - red.With([] { return GameUI::instance()->CoveredFromTop(); });
        EXPECT_LE(red.With([&] { return PopupTop(seen); }), edge + 1e-3f) << moment << " s after the hit";
        if (moment == 0.6f) red.SavePicture("damage_number_below_the_turn_bar");
    }
}

}  // namespace
}  // namespace Quorvane::Testing
