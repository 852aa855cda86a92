/*
 * Checks the time between entering a room and the first turn: when the ready button shows, what a
 * departure does to the room, how a new master takes over the roster, how race slots are edited,
 * and that the game modes have scenes to wait in. The tests build their own MatchHarness, let
 * devices join it, move the match on with Run or RunUntil, and then read the screen through
 * HandsOf or the game's state through With. What one device does needs a Run before it can be read
 * on another.
 */
#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "match/world/drops/crate_drop.h"
#include "profile/objectives/objective_manager.h"
#include "profile/save/save_manager.h"
#include "session/selected_race_data.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using enum RaceState;

// A full room does not offer the button at once: it is still hidden 4 s after the second join and
// shown by 5 s. Ada's 8 s alone are longer than that, so a button that went by her own time in the
// room would fail here.
TEST(Pregame, TheReadyButtonWaitsForAFullRoom) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& ada = match.AddPlayer();
    Device& bruno = match.AddPlayer();
    const Hands hands = match.HandsOf(ada);
    match.Join(ada);
    match.Run(8);
    EXPECT_FALSE(hands.Sees("Ready"));
    EXPECT_EQ(hands.Read("Waiting"), "Waiting for players  1 / 2");

    match.Join(bruno);
    match.Run(4);
    EXPECT_FALSE(hands.Sees("Ready"));
    match.Run(1);
    EXPECT_TRUE(hands.Sees("Ready"));

    match.HandsOf(bruno).Tap("Ready");
    match.Run(0.5f);
    EXPECT_EQ(hands.Read("Players"), "Ada\nNot Ready\nBruno\nReady");

    // With Bruno gone the room is no longer full, so the button has to vanish again and his two
    // lines leave the list.
    match.Quit(bruno);
    match.Run(1);
    EXPECT_EQ(bruno.app.scenes.ActiveName(), "Menu");
    EXPECT_FALSE(hands.Sees("Ready"));
    EXPECT_EQ(hands.Read("Players"), "Ada\nNot Ready");
}

int XpOf(Device& player) {
    return player.With(LiveProfile).XP;
}

std::string LiveViewOf(Device& player) {
    return player.With([] { return Camera::Main()->GetObject().Get<CameraDirector>()->Live()->GetObject().name; });
}

// Whoever is left alone, before the ready check, in the count to the start or just before the teams form, wins
// nothing: the room goes back to waiting, open and listed, as it was, and the next to come makes a match of it, with
// the crates' schedule from its own start.
TEST(Pregame, NobodyWinsAMatchWithNobodyOnTheOtherSide) {
    // -1 means that Bruno never presses Ready: he goes during the ready check, and std::max turns
    // the wait into 0 s. With 1 and 4.5 both have pressed, and he goes that many seconds into the
    // count.
    for (const float moment : {-1.f, 1.f, 4.5f}) {
        SCOPED_TRACE(fmt::format("the opponent leaves at {} s", moment));
        MatchHarness match(GameName::Jungle_1v1);
        match.FillRoom();
        Device& ada = *match.players[0];
        Device& bruno = *match.players[1];
        match.HandsOf(ada).Tap("Ready");
        if (moment >= 0) match.HandsOf(bruno).Tap("Ready");
        match.Run(std::max(moment, 0.f));
        match.Quit(bruno);
        match.Run(20);

        const GameController& game = MatchHarness::Game(ada);
        EXPECT_EQ(game.state, GameState::pregame);
        EXPECT_FALSE(game.IsOver());
        EXPECT_FALSE(MatchHarness::Level(ada).HasBegun());
        EXPECT_EQ(XpOf(ada), 0);
        EXPECT_EQ(ada.With([] { return ObjectiveManager::Instance()->GetProgress(ObjectiveIds::kWin50PvP); }), 0);
        EXPECT_TRUE(ada.With([] { return NetworkBehaviour::Runner()->Session().isOpen; }));
        EXPECT_EQ(match.HandsOf(ada).Read("Waiting"), "Waiting for players  1 / 2");
        EXPECT_TRUE(match.HandsOf(ada).Sees("Players"));
        EXPECT_EQ(LiveViewOf(ada), "Portrait") << "the waiting team, not the flight over the map";

        Device& chiara = match.AddPlayer();
        ASSERT_EQ(match.Join(chiara), "success");
        ASSERT_TRUE(match.RunUntil([&] { return match.HandsOf(chiara).Sees("Ready"); }, 12));
        // Ada pressed Ready before Bruno went and does not press again, so this start has to come
        // without a second press from her.
        match.HandsOf(chiara).Tap("Ready");
        ASSERT_TRUE(match.RunUntil([&] { return MatchHarness::Level(chiara).turnNumber > 0; }, 30));
        // Ada's level lived through the abandoned start. Four on the blue side means that Chiara's
        // characters were registered there and none of Bruno's were left behind.
        EXPECT_EQ(MatchHarness::Level(ada).charactersTeamBlue.Count(), 4);
        EXPECT_EQ(SessionHarness::Find<CrateDrop>(ada), nullptr) << "the first crate is due 40 s after the start";
    }
}

// A 4v4 room has a place for the third player while the silent first still holds one. Ada, who
// came first, is the master; the 12 s leave time for her role to pass on, after which both
// remaining screens must list Chiara and drop Ada.
TEST(Pregame, ANewMasterRegistersWhoeverCameWhileTheOldOneWasSilent) {
    MatchHarness match(GameName::Jungle_4v4);
    for (int i = 0; i < 3; ++i) match.AddPlayer();
    match.Join(*match.players[0]);
    match.Join(*match.players[1]);
    match.Run(2);
    match.Drop(*match.players[0]);
    match.Join(*match.players[2]);
    match.Run(12);

    for (Device* player : match.Present()) {
        EXPECT_EQ(match.HandsOf(*player).Read("Players"), "Bruno\nNot Ready\nChiara\nNot Ready");
        EXPECT_EQ(match.CharacterOf(*match.players[2], 0, *player).NickName, "Chiara");
    }
}

TEST(Pregame, TheRacePanelShowsWhatThePlayerHoldsAndThatIsWhoFights) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& ada = match.AddPlayer();
    // The helmet belongs to the slot and not to the race: slot 1 changes from Elgem to Oneros
    // below, and its character must still wear it.
    ada.With([] { SelectedRaceData::Instance()->headItemID[1] = "raider_helmet"; });
    match.FillRoom();
    const Hands hands = match.HandsOf(ada);
    EXPECT_EQ(hands.Read("Slots"), "Altans\nElgem\nKhaured\nLopati");
    EXPECT_TRUE(hands.Reads("Unlocked at Level 3"));

    hands.Tap("Slots/1");
    hands.Tap("Races/Oneros");
    EXPECT_EQ(hands.Read("Slots"), "Altans\nOneros\nKhaured\nLopati");
    // Slot 2 already holds Khaured, so tapping that race takes it out. The slot stays chosen,
    // which is why Elgem goes in without another tap on the slot.
    hands.Tap("Slots/2");
    hands.Tap("Races/Khaured");
    EXPECT_EQ(hands.Read("Slots"), "Altans\nOneros\nAssign Race\nLopati");
    hands.Tap("Races/Elgem");

    match.Begin();
    const std::array races{Altans, Oneros, Elgem, Lopati};
    for (int slot = 0; slot < 4; ++slot) {
        // Seen from the opponent's device, so the choices must have crossed the network.
        const PlayableCharacter& seen = match.CharacterOf(ada, slot, *match.players[1]);
        EXPECT_EQ(seen.race, races[slot]);
        EXPECT_EQ(seen.playerSkinManager->WearsHelmet(), slot == 1);
        EXPECT_EQ(seen.playerSkinManager->activeHead->IsEnabled(), slot != 1);
    }
}

TEST(Pregame, EveryModeHasASceneToWaitInAndLeave) {
    MatchHarness match({});
    Device& player = match.AddPlayer();
    for (const GameName mode : EnumValues<GameName>()) {
        match.mode = mode;
        ASSERT_EQ(match.Join(player, std::string(EnumName(mode))), "success");
        match.Run(3);
        EXPECT_EQ(player.app.scenes.ActiveName(), EnumName(mode));
        // A mode without a character count in its data is expected to give the player none.
        const int characters = player.With(GameModeDataSO::Get).PlayableCharacterCount(mode).value_or(0);
        EXPECT_EQ(std::ssize(match.Game(player).localPlayer->playerObject.playableCharacters), characters);
        match.Quit(player);
        match.Run(0.2f);
    }
}

}  // namespace
}  // namespace Quorvane::Testing
