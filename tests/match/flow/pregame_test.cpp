#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "session/selected_race_data.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using enum RaceState;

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

    match.Quit(bruno);
    match.Run(1);
    EXPECT_EQ(bruno.app.scenes.ActiveName(), "Menu");
    EXPECT_FALSE(hands.Sees("Ready"));
    EXPECT_EQ(hands.Read("Players"), "Ada\nNot Ready");
}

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
    ada.With([] { SelectedRaceData::Instance()->headItemID[1] = "raider_helmet"; });
    match.FillRoom();
    const Hands hands = match.HandsOf(ada);
    EXPECT_EQ(hands.Read("Slots"), "Altans\nElgem\nKhaured\nLopati");
    EXPECT_TRUE(hands.Reads("Unlocked at Level 3"));

    hands.Tap("Slots/1");
    hands.Tap("Races/Oneros");
    EXPECT_EQ(hands.Read("Slots"), "Altans\nOneros\nKhaured\nLopati");
    hands.Tap("Slots/2");
    hands.Tap("Races/Khaured");
    EXPECT_EQ(hands.Read("Slots"), "Altans\nOneros\nLopati\nAssign Race");
    hands.Tap("Races/Elgem");

    match.Begin();
    const std::array races{Altans, Oneros, Lopati, Elgem};
    for (int slot = 0; slot < 4; ++slot) {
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
        const int characters = player.With(GameModeDataSO::Get).PlayableCharacterCount(mode).value_or(0);
        EXPECT_EQ(std::ssize(match.Game(player).localPlayer->playerObject.playableCharacters), characters);
        match.Quit(player);
        match.Run(0.2f);
    }
}

}  // namespace
}  // namespace Quorvane::Testing
