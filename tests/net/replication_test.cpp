/*
 * Runs several peers of a small sample game against a simulated relay and checks what each of them
 * ends up with. Peers are joined first, then a test acts on one peer's copy of the game, lets time
 * pass, and compares copies, often as a text of the whole scene. Peer numbers start at 0 and
 * player numbers at 1, so peer 0 plays as player 1 and is the first master. The relay's delay,
 * jitter and loss can be changed at will, but what a match is built from must be set before
 * joining.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "net/network_animator.h"
#include "net/network_rigid_body.h"
#include "net/network_runner.h"
#include "support/sample_game.h"
#include "support/session_harness.h"

namespace Quorvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The using-declaration is needed because testing::Test has a Run of its own, which would make the
// name ambiguous.
class Replication : public testing::Test, public SessionHarness {
protected:
    using Harness::Run;

    Replication() {
        install = InstallSampleGame;
        buildMatch = BuildSampleMatch;
        relay.medium.delay = 0.04f;
    }

    // The 2 seconds after joining let the referee and the pawns appear on the peers, which
    // RefereeOf relies on: it dereferences what it finds.
    void Gather(int count) {
        peers = JoinPeers(count);
        Run(2);
    }

    // Runs `action` on a peer, with its copy of the referee.
    void On(int peer, const std::function<void(Referee&)>& action) {
        peers[peer]->With([&] { action(RefereeOf(peer)); });
    }
    Referee& RefereeOf(int peer) { return *Find<Referee>(*peers[peer]); }
    // Takes a player number, not a peer number. The result is null when this peer knows no object
    // for that player, as for one who has left.
    Pawn* PawnOn(int peer, std::uint32_t player) {
        const auto* object = peers[peer]->With([&] { return Referee::Runner()->GetPlayerObject({player}); });
        return object ? object->Get<Pawn>() : nullptr;
    }
    // Two peers agree when these texts are equal, so one comparison covers the whole game state
    // that the text describes.
    std::string View(int peer) {
        return peers[peer]->With([&] { return DescribeSampleGame(peers[peer]->app.scenes.Root()); });
    }

    // Every peer from `first` on walks about, scores, hurts the next one and scribbles on what it does not own.
    void Brawl(int first, int rounds) {
        for (int round = 0; round < rounds; ++round, Run(0.1f)) {
            for (int peer = first; peer < std::ssize(peers); ++peer) {
                On(peer, [&](Referee& referee) {
                    PawnOn(peer, peer + 1)->GetObject().SetPosition({peer, 0, Chance().Range(0, 4)});
                    // The last peer has no next one, hence the check.
                    if (Pawn* next = PawnOn(peer, peer + 2)) next->RPCSetHealth(Chance().Range(1, 100));
                    referee.RPCScore(1);
                    referee.leader = PawnOn(peer, peer + 1);
                });
            }
        }
    }

    std::vector<Device*> peers;
};

TEST_F(Replication, EightPeersConvergeUnderDelayAndLossAcrossALateJoinAndTheMastersLeaving) {
    relay.medium.delay = 0.2f;
    relay.medium.jitter = 0.03f;
    relay.medium.loss = 0.1f;
    Gather(7);
    Brawl(0, 20);
    peers.push_back(JoinPeers(1).front());
    Brawl(0, 20);
    Run(5);
    // Each walking peer scores once a round: seven for 20 rounds and then eight for 20 make 300,
    // so no call was lost or run twice despite the packet loss.
    EXPECT_EQ(RefereeOf(0).score, 7 * 20 + 8 * 20);
    EXPECT_EQ(RefereeOf(0).pawns.Count(), 8);
    for (int peer = 1; peer < 8; ++peer) EXPECT_EQ(View(peer), View(0));

    Leave(*peers[0]);
    Run(3);
    Brawl(1, 20);
    Run(5);
    // Seven peers are left for the last 20 rounds, and 300 + 140 = 440. The leader is P2 because
    // the new master, peer 1, names its own pawn, and what the others write there does not last.
    EXPECT_THAT(View(1), HasSubstr("440 Red P2; nobody"));
    for (int peer = 2; peer < 8; ++peer) EXPECT_EQ(View(peer), View(1));
}

TEST_F(Replication, ALateJoinerSeesEverythingInPlaceWhenItIsSpawned) {
    Gather(2);
    On(0, [&](Referee& referee) {
        referee.score = 7;
        referee.timer = TickTimer::FromSeconds(30);
        PawnOn(0, 1)->name = "Åsa of the Far North";
        PawnOn(0, 1)->GetObject().SetPosition({3, 0, 4});
        peers[0]->app.scenes.Find("Barrel")->Get<NetworkObject>()->Despawn();
    });
    Run(10);
    peers.push_back(JoinPeers(1).front());

    EXPECT_EQ(RefereeOf(2).scoreAtSpawn, 7);
    // The 7 was there at spawn, so it does not count as a change.
    EXPECT_THAT(RefereeOf(2).scoresSeen, IsEmpty());
    // The name is cut to 16 characters, with the Å counted as one although it takes two bytes in
    // UTF-8.
    EXPECT_EQ(PawnOn(2, 1)->nameAtSpawn, "Åsa of the Far N");
    EXPECT_EQ(PawnOn(2, 1)->GetObject().Position(), Vec3(3, 0, 4));
    // Peer 1 spawned this pawn before it was renamed, so it keeps the earlier name.
    EXPECT_EQ(PawnOn(1, 1)->nameAtSpawn, "P1");
    Run(1);
    EXPECT_EQ(PawnOn(0, 3)->nameAtSpawn, "P3");
    EXPECT_EQ(View(2), View(0));
    EXPECT_THAT(View(2), testing::Not(HasSubstr("Barrel")));

    float left = 0;
    On(0, [&](Referee& referee) { left = referee.timer->RemainingTime(); });
    // Of the 30 seconds, 10 and 1 were run here, which leaves 19; the joining in between takes the
    // rest.
    EXPECT_NEAR(left, 18.7f, 0.3f);
    On(2, [&](Referee& referee) { EXPECT_NEAR(referee.timer->RemainingTime(), left, 0.07f); });
    Run(left + 0.1f);
    On(2, [&](Referee& referee) { EXPECT_TRUE(referee.timer->Expired()); });
}

TEST_F(Replication, ACallSeesTheWritesBeforeItAndNoneAfter) {
    Gather(2);
    On(0, [](Referee& referee) {
        referee.score = 1;
        referee.score = 2;
        referee.RPCAnnounce("won", Side::Blue);
        // The caller hears its own call at once, before any time has passed.
        EXPECT_THAT(referee.heard, ElementsAre("won Blue at 2 from 1"));
        referee.score = 3;
    });
    Run(0.5f);
    EXPECT_THAT(RefereeOf(1).heard, ElementsAre("won Blue at 2 from 1"));
    // The 1 was overwritten before anything was sent, so the other peer sees 2, which belongs to
    // the call, and then 3.
    EXPECT_THAT(RefereeOf(1).scoresSeen, ElementsAre(2, 3));
}

TEST_F(Replication, CallsThatBreakARuleRunNowhere) {
    Gather(3);
    On(1, [](Referee& referee) { referee.RPCAnnounce("not the master", Side::Red); });
    On(0, [](Referee& referee) {
        referee.RPCAnnounce("no such side", static_cast<Side>(2));
        // One character over the limit: 510 is refused and 509 goes through, and the refused calls
        // do not run on the caller either.
        referee.RPCAnnounce(std::string(510, 'x'), Side::Red);
        referee.RPCAnnounce(std::string(509, 'x'), Side::Red);
    });
    Run(0.5f);
    for (const int peer : {0, 1, 2}) EXPECT_THAT(RefereeOf(peer).heard, ElementsAre(testing::StartsWith("xxx")));
}

TEST_F(Replication, ACallThatNamesAVanishedObjectIsDroppedUnlessItTakesAHandle) {
    Gather(3);
    // No time passes between the two blocks, so peer 1 still has P3 when it makes its calls,
    // though peer 2 has already removed it.
    On(2, [&](Referee&) { PawnOn(2, 3)->GetNetworkObject()->Despawn(); });
    On(1, [&](Referee& referee) {
        PawnOn(1, 1)->GetNetworkObject()->Despawn();  // not its own
        referee.RPCPraise(PawnOn(1, 3));
        referee.RPCPraise(PawnOn(1, 1));
        referee.RPCPraise(nullptr);
        referee.RPCMourn(PawnOn(1, 3));
    });
    Run(0.5f);
    // Peer 1 hears its three praises but not its own RPCMourn. On peer 2 the praise of P3 is
    // dropped, while the mourning arrives with nobody in P3's place.
    EXPECT_THAT(RefereeOf(1).heard, ElementsAre("P3", "P1", "nobody"));
    EXPECT_THAT(RefereeOf(2).heard, ElementsAre("P1", "nobody", "nobody"));
    EXPECT_THAT(View(0), HasSubstr("; P1 P2 nobody;"));
}

TEST_F(Replication, WhatAPeerChangesWithoutAuthorityStaysWithItAndFallsBackAfterASecond) {
    Gather(2);
    const std::string agreed = View(0);
    On(1, [&](Referee& referee) {
        referee.score = 9;
        referee.pawns.Remove(PawnOn(1, 1));
        PawnOn(1, 1)->GetObject().SetPosition({5, 0, 5});
    });
    // Just short of a second the local changes still stand; 0.2 seconds later they are gone. The
    // score therefore changes twice on this peer, to 9 and back to 0.
    Run(0.9f);
    EXPECT_THAT(View(1), HasSubstr("9 Red nobody; P2; Barrel 0 at 0.00 0.00; P1 100 at 5.00 5.00"));
    Run(0.2f);
    EXPECT_EQ(View(0), agreed);
    EXPECT_EQ(View(1), agreed);
    EXPECT_THAT(RefereeOf(1).scoresSeen, ElementsAre(9, 0));
}

TEST_F(Replication, AGapDropsNobodyButSilenceHandsTheSceneToTheNextPeer) {
    Gather(3);
    // A gap of 3 seconds: the score sent meanwhile still arrives, and peer 1 has run no ticks, so
    // it did not take over.
    relay.Cut(*peers[0], 3);
    On(2, [](Referee& referee) { referee.RPCScore(5); });
    Run(12);
    EXPECT_EQ(RefereeOf(1).score, 5);
    EXPECT_EQ(RefereeOf(1).ticksRun, 0);

    std::string leaver;
    Find<NetworkRunner>(*peers[1])->onPlayerLeft.Connect([&](NetworkRunner& runner, PlayerRef player) {
        // When this is called, the new master is already in charge and the leaver's pawn can still
        // be looked up. Two seconds later it is gone.
        if (runner.IsMaster()) leaver = runner.GetPlayerObject(player)->Get<Pawn>()->name;
    });
    relay.Cut(*peers[0]);
    ASSERT_TRUE(RunUntil([&] { return RefereeOf(1).takeovers == 1; }, 10));
    Run(2);
    EXPECT_EQ(leaver, "P1");
    EXPECT_EQ(PawnOn(2, 1), nullptr);
    // Two seconds at about 30 ticks a second.
    EXPECT_NEAR(RefereeOf(1).ticksRun, 60, 2);
    EXPECT_EQ(RefereeOf(2).takeovers, 0);
    EXPECT_FALSE(RefereeOf(0).IsSpawned());
}

TEST_F(Replication, MovementIsShownEvenlyDespiteLossAndAJumpIsNotBlended) {
    Gather(2);
    relay.medium.loss = 0.1f;
    Object& own = PawnOn(0, 1)->GetObject();
    const Object& copy = PawnOn(1, 1)->GetObject();
    int evenSteps = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        const float before = copy.Position().x;
        own.SetPosition({0.1f * frame, 1, 0});
        Step();
        EXPECT_GE(copy.Position().x, before);
        // A step is even when it is within 0.02 of the 0.1 that the owner moves per frame. More
        // than 170 of the 200 must be, and no step may go backwards.
        evenSteps += std::abs(copy.Position().x - before - 0.1f) < 0.02f;
    }
    EXPECT_GT(evenSteps, 170);

    own.SetPose({-30, 1, 0}, Euler(0, 90, 0));
    // The owner jumps from 20 to -30. A position in between would mean blending; the bound is 18
    // and not 20 because the copy trails a little behind.
    EXPECT_FALSE(RunUntil([&] { return copy.Position().x > -30 && copy.Position().x < 18; }, 2));
    EXPECT_EQ(copy.Position(), own.Position());
    EXPECT_LT(AngleBetween(copy.Rotation(), own.Rotation()), 0.1f);
}

TEST_F(Replication, OnlyTheOwnerSimulatesABodyAndANewMasterCarriesOn) {
    buildMatch = [](Object& root) {
        Object& ball = root.AddChild("Ball");
        ball.Add<SphereCollider>(0.5f);
        ball.Add<RigidBody>();
        ball.Add<NetworkRigidBody>();
    };
    peers = JoinPeers(2);
    Run(0.5f);
    const RigidBody& copy = *Find<RigidBody>(*peers[1]);
    EXPECT_TRUE(copy.IsKinematic());
    // The copy is kinematic and does not fall by itself, so its height comes from the owner.
    EXPECT_LT(copy.GetObject().Position().y, -1);

    Leave(*peers[0]);
    Run(1);
    // The reference taken before the master left is still good here: the new master simulates the
    // same body instead of spawning another.
    EXPECT_LT(copy.Velocity().y, -5);
}

TEST_F(Replication, ACopyIsAnimatedAsItsOwnerSays) {
    buildMatch = [](Object& root) {
        Object& dancer = root.AddChild("Dancer");
        dancer.Add<NetworkAnimator>();
        dancer.AddChild("Model").Add<Animator>("data/animators/character.json");
    };
    peers = JoinPeers(2);
    Animator &own = *Find<Animator>(*peers[0]), &copy = *Find<Animator>(*peers[1]);
    own.SetFloat("SpeedX", -4.51f);
    own.SetBool("Crouch", true);
    // Set on the copy, where it has no say: the owner's value replaces it.
    copy.SetBool("Death", true);
    Run(0.5f);
    // The value is rounded on the way, so -4.51 arrives as -4.5.
    EXPECT_EQ(copy.GetFloat("SpeedX"), -4.5f);
    EXPECT_TRUE(copy.GetBool("Crouch"));
    EXPECT_FALSE(copy.GetBool("Death"));
}

TEST_F(Replication, AnIdleSessionSendsOnlyItsPings) {
    Gather(8);
    const auto before = relay.TrafficOf(*peers[0]);
    // Raises the score and lowers it again in the same frame. A write that ends on the old value
    // must cost no traffic, and fewer than 500 bytes in 500 frames leaves room for little besides
    // pings.
    for (int frame = 0; frame < 500; ++frame, Step()) On(0, [](Referee& referee) { ++referee.score -= 1; });
    EXPECT_LT(relay.TrafficOf(*peers[0]).sentBytes - before.sentBytes, 500u);
    EXPECT_LT(relay.TrafficOf(*peers[0]).receivedBytes - before.receivedBytes, 500u);
}

TEST_F(Replication, PlayersCanSendEachOtherDataAndTheMasterCanRefuseAJoiner) {
    Gather(2);
    NetworkRunner& master = *Find<NetworkRunner>(*peers[0]);
    std::vector<std::string> got;
    master.onReliableDataProgress.Connect(
        [&](auto&, auto, int, float share) { got.push_back(fmt::format("{}", share)); });
    master.onReliableDataReceived.Connect([&](auto&, PlayerRef sender, int key, const std::string& data) {
        got.push_back(fmt::format("{} {} {}", sender.id, key, data.size()));
    });
    master.onUserSimulationMessage.Connect([&](auto&, const std::string& message) { got.push_back(message); });
    // Connected after two peers have joined, so it turns away just the third.
    master.onConnectRequest.Connect([](auto&, ConnectRequest& request, auto&) { request.isRefused = true; });
    On(1, [](Referee& referee) {
        referee.Runner()->SendReliableData({1}, 7, std::string(2048, 'x'));
        referee.Runner()->SendUserMessage({1}, "hello");
    });
    Device& unwanted = *JoinPeers(1).front();
    Run(1);
    // The 2048 bytes report progress once, at half, and then arrive whole from player 2 under key
    // 7. The user message, sent later, also comes later.
    EXPECT_THAT(got, ElementsAre("0.5", "2 7 2048", "hello"));
    EXPECT_EQ(Find<NetworkRunner>(unwanted), nullptr);
    EXPECT_EQ(master.Session().playerCount, 2);
}

}  // namespace
}  // namespace Quorvane::Testing
