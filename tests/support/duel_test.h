#pragma once

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "match/combat/weapons/weapon_data.h"
#include "match/world/layers.h"
#include "support/match_harness.h"
#include "support/scripted_player.h"

namespace Quorvane::Testing {

// Two players with a character each, and no race, on a bare floor high above the map. Red has the turn and every
// weapon, and faces blue along +Z.
class DuelTest : public testing::Test {
protected:
    static constexpr Vec3 kRedPlace{0, 30, -10};

    DuelTest() {
        ScriptedPlayer::UnlockAllWeapons(red);
        match.Begin();
        AddWall(kRedPlace + Vec3(0, -0.5f, 20), {60, 1, 70});
        for (Device* player : {&red, &blue}) {
            player->With([this, player] { Own(*player).race = Vantrel::RaceState::none; });
        }
        Place(red, kRedPlace);
        Place(blue, kRedPlace + kForward * 12.f);
    }

    Vantrel::PlayableCharacter& Own(Device& owner) { return MatchHarness::CharacterOf(owner); }
    Vantrel::PlayableCharacter& Seen(Device& owner, Device& viewer) {
        return MatchHarness::CharacterOf(owner, 0, viewer);
    }
    Vec3 PlaceOf(Device& owner) { return Own(owner).GetObject().Position(); }
    int HealthOf(Device& owner) { return Own(owner).playableCharacterData->CurrentHealth; }
    int Turn() { return MatchHarness::Level(red).turnNumber; }

    void AddWall(Vec3 centre, Vec3 size) {
        for (Device* player : {&red, &blue}) {
            const App::Scope scope(player->app);
            Object& wall = CreateObject("Wall");
            wall.layer = Vantrel::Layers::kGround;
            wall.SetPosition(centre);
            wall.Add<BoxCollider>(size);
        }
    }

    // Also waits for the camera.
    void Place(Device& owner, Vec3 place) {
        owner.With([&] { Own(owner).GetObject().SetPose(place, kNoRotation); });
        match.Run(1.5f);
    }

    // Through red's backpack.
    void Pick(std::string_view weapon) const {
        hands.Tap("Backpack");
        hands.Tap(fmt::format("Weapons/{}", weapon));
    }

    // Lets a scripted player take red's turn up to the shot.
    void Attack(Vantrel::WeaponName weapon) {
        ScriptedPlayer script(match, red, 1);
        script.onlyWeapon = weapon;
        ASSERT_TRUE(match.RunUntil([&] { return Own(red).turnPhase == Vantrel::TurnPhase::Action; }, 25));
    }

    MatchHarness match{Vantrel::GameName::Test_Jungle};
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
    const Hands hands = match.HandsOf(red);
};

}  // namespace Quorvane::Testing
