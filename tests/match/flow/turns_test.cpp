#include <gtest/gtest.h>

#include "support/match_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

void Kill(Device& killer, Device& owner, int slot) {
    killer.With([&] { MatchHarness::CharacterOf(owner, slot, killer).playableCharacterData->DamageByWorld(1000); });
}

// The next turns, the present one first, each as the initial of its player and the character's slot.
std::string NextTurns(MatchHarness& match, int count) {
    std::string order;
    for (int turn = 0; turn < count; ++turn) {
        EXPECT_TRUE(match.Agrees());
        Device& player = *match.ActivePlayer();
        const PlayableCharacter& active = *match.Level(player).activePlayableCharacter;
        order += fmt::format("{}{} ", active.NickName->front(), active.playerObject->playerObject.SlotOf(active));
        match.PassTurn();
    }
    return order;
}

TEST(Turns, TwoPlayersAlternateAndTheFallenAreLeftOut) {
    MatchHarness match(GameName::Jungle_1v1);
    match.Begin();
    Device& ada = *match.players[0];
    EXPECT_EQ(NextTurns(match, 8), "A0 B0 A1 B1 A2 B2 A3 B3 ");

    Kill(*match.players[1], ada, 2);
    Kill(*match.players[1], ada, 3);
    match.Run(0.5f);
    EXPECT_EQ(NextTurns(match, 8), "A0 B0 A1 B1 A0 B2 A1 B3 ");

    const Hands hands = match.HandsOf(*match.players[1]);
    hands.Tap("Room/Details");
    match.Run(0.5f);
    EXPECT_EQ(hands.Read("Teams/Red/Rows"), "Ada\nTurn Active\nAda\nAlive\nAda\nEliminated\nAda\nEliminated");
}

TEST(Turns, TwoTeamsAlternateAndOneTurnEndsOnce) {
    MatchHarness match(GameName::Frozen_4v4);
    match.relay.medium.delay = 0.15;
    match.Begin();
    EXPECT_EQ(NextTurns(match, 8), "A0 B0 C0 D0 E0 F0 G0 H0 ");

    // Everybody sees the active character die, and a burst asks again and again.
    Kill(*match.players[3], *match.players[0], 0);
    for (int shot = 0; shot < 5; ++shot) {
        for (Device* player : match.players) player->With([] { LevelController::instance()->TriggerPlayerTurn(); });
        match.Run(0.3f);
    }
    match.Run(8);
    EXPECT_EQ(match.Level(*match.players[5]).turnNumber, 10);
    EXPECT_EQ(NextTurns(match, 2), "B0 E0 ");
}

TEST(Turns, TheTimerPassesTheTurnAndStandsStillAfterAShot) {
    MatchHarness match(GameName::Test_Urban);
    match.Begin();
    Device& ada = *match.players[0];
    Device& bruno = *match.players[1];
    match.Run(29);
    EXPECT_EQ(match.ActivePlayer(), &ada);
    match.Run(2);
    EXPECT_EQ(match.ActivePlayer(), nullptr);
    EXPECT_EQ(match.HandsOf(bruno).Read("Timer"), "0.0");
    match.Run(1.5f);
    ASSERT_EQ(match.ActivePlayer(), &bruno);

    bruno.With([&] { match.CharacterOf(bruno).RPCChangeTurnPhase(TurnPhase::Action); });
    match.Run(0.5f);
    const std::string frozen = match.HandsOf(bruno).Read("Timer");
    match.Run(35);
    EXPECT_EQ(match.HandsOf(ada).Read("Timer"), frozen);
    EXPECT_EQ(match.ActivePlayer(), &bruno);
    EXPECT_TRUE(match.RunToNextTurn(20)) << "a shot that never comes down";
}

// The master's word is what every screen shows, so the others are behind by the way there: to the relay and on.
TEST(Turns, EveryPeerShowsTheTimerThatTheMasterSends) {
    MatchHarness match(GameName::Test_Urban);
    match.relay.medium.delay = 0.4;
    match.Begin();
    match.Run(10);
    const auto shown = [&](Device& player) { return std::stof(match.HandsOf(player).Read("Timer")); };
    const float master = shown(*match.players[0]);
    EXPECT_GT(master, 10);
    EXPECT_NEAR(shown(*match.players[1]) - master, 2 * 0.4f, 0.15f);
}

enum class Exit { Drops, Quits };

// From the last ready press: the wait, each start step, a turn, and the gap after it.
TEST(Turns, GoOnWheneverTheMasterGoes) {
    for (const Exit exit : {Exit::Drops, Exit::Quits}) {
        for (const float moment : {0.f, 3.5f, 4.5f, 6.f, 12.f, 17.5f, 20.f, 49.f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", exit == Exit::Drops ? "drops" : "quits", moment));
            MatchHarness match(GameName::Jungle_4v4);
            match.relay.medium.delay = 0.08;
            match.ReadyUp();
            match.Run(moment);
            exit == Exit::Drops ? match.Drop(*match.players[0]) : match.Quit(*match.players[0]);

            ASSERT_TRUE(match.RunToNextTurn());
            ASSERT_TRUE(match.PassTurn());
            EXPECT_TRUE(match.Agrees());
            for (Device* player : match.Present()) {
                EXPECT_EQ(match.Level(*player).IsEnabled(), player == match.players[1]);
                EXPECT_EQ(match.Level(*player).allplayableCharacters.Count(), 7);
            }
        }
    }
}

// The master gives red's fourth turn with its line already cut, so nobody else hears of it. The others give that turn
// again, to the one due by the lists without the master, and go on from there.
TEST(Turns, ATurnLostWithTheMasterIsGivenAgainInOrder) {
    MatchHarness match(GameName::Frozen_4v4);
    match.relay.medium.delay = 0.15;
    match.Begin();
    EXPECT_EQ(NextTurns(match, 5), "A0 B0 C0 D0 E0 ");

    Device& ada = *match.players[0];
    ada.With([] { LevelController::instance()->TriggerPlayerTurn(); });
    match.Run(1.9f);
    match.Drop(ada);
    ASSERT_TRUE(match.RunUntil([&] { return match.Level(ada).turnNumber == 7; }));
    EXPECT_EQ(match.Level(ada).activePlayableCharacter.Get(), &match.CharacterOf(*match.players[6], 0, ada));

    ASSERT_TRUE(match.RunToNextTurn());
    for (Device* player : match.Present()) EXPECT_EQ(match.Level(*player).turnNumber, 7);
    // Red is down to three, so its cursor has passed the end.
    EXPECT_EQ(NextTurns(match, 5), "C0 H0 E0 B0 G0 ");
}

TEST(Turns, PassWhenTheShooterGoesWithTheTimerPaused) {
    MatchHarness match(GameName::Urban_4v4);
    match.Begin();
    for (const int shooter : {0, 1, 5}) {
        Device& player = *match.players[shooter];
        for (int turn = 0; turn < 8 && match.ActivePlayer() != &player; ++turn) match.PassTurn();
        ASSERT_EQ(match.ActivePlayer(), &player);
        player.With([&] { match.CharacterOf(player).RPCChangeTurnPhase(TurnPhase::Action); });
        match.Run(0.5f);
        match.Drop(player);
        EXPECT_TRUE(match.RunToNextTurn(12));
        EXPECT_TRUE(match.Agrees());
    }
}

}  // namespace
}  // namespace Quorvane::Testing
