#include <gtest/gtest.h>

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
    EXPECT_EQ(hands.Read("Slots"), "Elgem\nKhaured\nLopati\nAssign Race");
    EXPECT_TRUE(hands.Sees("EmptySlot"));

    match.Begin();
    for (Device* viewer : match.players) {
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(match.CharacterOf(ada, slot, *viewer).race.Get(), none);
    }
}

}  // namespace
}  // namespace Quorvane::Testing
