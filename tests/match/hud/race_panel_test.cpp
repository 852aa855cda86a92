#include <gtest/gtest.h>

#include "session/selected_race_data.h"
#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using enum RaceState;

// Races go to the characters only when there is one for each; otherwise all keep the race they spawned with.
TEST(RacePanel, AnEmptySlotAtTheStartLeavesEveryCharacterAsItSpawned) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& ada = match.AddPlayer();
    match.FillRoom();
    const Hands hands = match.HandsOf(ada);
    hands.Tap("Slots/0");
    hands.Tap("Races/Altans");
    EXPECT_EQ(hands.Read("Slots"), "Assign Race\nElgem\nKhaured\nLopati");
    EXPECT_TRUE(hands.Sees("EmptySlot"));

    match.Begin();
    for (Device* viewer : match.players) {
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(match.CharacterOf(ada, slot, *viewer).race.Get(), none);
    }
}

// Each slot is a character: clearing one, though an earlier one holds the same race, moves nobody else.
TEST(RacePanel, ClearingASlotClearsThatSlotAlone) {
    MatchHarness match(GameName::Jungle_1v1);
    Device& ada = match.AddPlayer();
    ada.With([] {
        SelectedRaceData& team = *SelectedRaceData::Instance();
        team.SaveSelectedRace(team.selectedRaces[0], 1, "", "", "", "");
    });
    match.FillRoom();
    const Hands hands = match.HandsOf(ada);
    ASSERT_EQ(hands.Read("Slots"), "Altans\nAltans\nKhaured\nLopati");
    hands.Tap("Slots/1");
    hands.Tap("Races/Altans");
    EXPECT_EQ(hands.Read("Slots"), "Altans\nAssign Race\nKhaured\nLopati");
    hands.Tap("Races/Oneros");
    EXPECT_EQ(hands.Read("Slots"), "Altans\nOneros\nKhaured\nLopati");

    match.Begin();
    const std::array races{Altans, Oneros, Khaured, Lopati};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(match.CharacterOf(ada, slot, *match.players[1]).race.Get(), races[slot]);
}

}  // namespace
}  // namespace Quorvane::Testing
