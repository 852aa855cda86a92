/*
 * Sends raw messages to a relay in memory and checks what other peers hear, whom the relay refuses
 * and what it logs. Two peers share the room "ROOM" from the start: a master, and a witness who
 * shows what gets passed on. Each test adds peers of its own, and the harness steps the relay and
 * moves its clock. Messages take effect when it steps, so tests send first, step next and read
 * last.
 */
#include <gmock/gmock.h>

#include "support/bare_peer.h"

namespace Quorvane::Testing {
namespace {

using namespace Relay;
using testing::IsEmpty;
using testing::SizeIs;

// An ID pairs the spawning player with a number. A scene object has no spawner, so its player is
// left at the default.
constexpr NetworkId kOfScene{{}, 1};
constexpr NetworkId kOfMaster{{1}, 1};

class RelayRules : public testing::Test, public Harness {
protected:
    using Harness::Run;

    RelayRules() {
        master.Send(SpawnObject{kOfMaster, "thing"});
        Step();
    }

    // Greets the relay, asks to join and returns the session's name, or the name of the refusal.
    // The joiner stays in the list and goes on taking up a place, so the order of calls within a
    // test matters.
    std::string NameAfterJoining(Join request) {
        BarePeer& joiner = others.emplace_back(relay);
        // Sessions made here are full at three, whatever the request said.
        request.session.maxPlayers = 3;
        joiner.Send(Hello{});
        joiner.Send(request);
        Step();
        return joiner.Refusal() ? std::string(EnumName(*joiner.Refusal())) : joiner.Heard<Joined>().at(0).session.name;
    }

    // The relay is declared before the peers that use it, so it is built first and destroyed last.
    // The master joins before the witness, which makes them players 1 and 2, and the next to join
    // player 3.
    MemoryRelay relay{*this};
    BarePeer master{relay, "ROOM"};
    BarePeer witness{relay, "ROOM"};
    // A list keeps its elements where they are as it grows, so references to earlier joiners stay
    // valid.
    std::list<BarePeer> others;
};

TEST_F(RelayRules, APeerCannotSpeakForAnotherOrTouchWhatItDoesNotOwn) {
    BarePeer rogue(relay, "ROOM");
    // The last ID names the rogue itself as spawner, but no such object was ever spawned.
    for (const NetworkId object : {kOfScene, kOfMaster, NetworkId{{3}, 9}}) {
        rogue.Send(SetProperty{{object, 1}, 0, "mine"});
        rogue.Send(Sample{{object, 1}, "mine"});
        rogue.Send(SetPlayerObject{object});
        rogue.Send(DespawnObject{object});
    }
    rogue.Send(SetAccess{.isOpen = false});
    // Player 2 is the witness, who must still be connected at the end.
    rogue.Send(TurnAway{{2}});
    // The sender is given as player 1, but the witness hears the call as coming from 3: the relay
    // puts in the real sender.
    rogue.Send(Call{.sender = {1}, .target = {kOfScene, 1}});
    rogue.Send(Call{.target = {kOfScene, 1}, .toOwnerOnly = true});
    Step(2);

    EXPECT_THAT(witness.Heard<SetProperty>(), IsEmpty());
    EXPECT_THAT(witness.Heard<Sample>(), IsEmpty());
    EXPECT_THAT(witness.Heard<SetPlayerObject>(), IsEmpty());
    EXPECT_THAT(witness.Heard<DespawnObject>(), IsEmpty());
    EXPECT_THAT(witness.Heard<SetAccess>(), IsEmpty());
    EXPECT_EQ(witness.Refusal(), std::nullopt);
    ASSERT_THAT(witness.Heard<Call>(), SizeIs(1));
    EXPECT_EQ(witness.Heard<Call>()[0].sender.id, 3u);
    // Both calls reach the master, who answers for scene objects; the one meant for the owner
    // alone passes the witness by.
    EXPECT_THAT(master.Heard<Call>(), SizeIs(2));
}

TEST_F(RelayRules, BadTrafficCostsOnlyItsSenderTheConnection) {
    using Offence = std::function<void(BarePeer&, PlayerRef)>;
    // Builds an offence that sends a message the given number of times, handing make the IDs 1, 2,
    // 3 and so on under the sender's own player number.
    const auto repeat = [](int times, auto make) -> Offence {
        return [=](BarePeer& peer, PlayerRef self) {
            for (int i = 1; i <= times; ++i) peer.Send(make(NetworkId{self, static_cast<std::uint32_t>(i)}));
        };
    };
    // One byte over the limit for a call's payload.
    const std::string large(kMaxCallBytes + 1, 'x');
    const std::map<std::string, Offence> offences{
        {"unknown message", [](auto& peer, auto) { peer.SendBytes("\x7f"); }},
        {"cut short", [](auto& peer, auto) { peer.SendBytes(Encode(Message(Call{.payload = "abc"})).substr(0, 8)); }},
        {"large packet", [](auto& peer, auto) { peer.SendBytes(std::string(kMaxPacketBytes + 2, '\3')); }},
        {"large call", repeat(1, [&](auto) { return Call{.payload = large}; })},
        {"the relay's own message", repeat(1, [](auto) { return PlayerLeft{{1}}; })},
        {"spawn for another", repeat(1,
                                     [](auto) {
                                         return SpawnObject{{{1}, 5}};
                                     })},
        {"spawn twice", repeat(2,
                               [](NetworkId id) {
                                   return SpawnObject{{id.spawner, 1}};
                               })},
        {"too many objects", repeat(3000, [](NetworkId id) { return SpawnObject{id}; })},
        {"flood", repeat(10000, [](auto) { return Ping{}; })},
    };
    // The first rogue is player 3. Numbers are not given out again after a dismissal, so self goes
    // up by one for each offence.
    for (PlayerRef self{3}; const auto& [name, offend] : offences) {
        BarePeer rogue(relay, "ROOM");
        offend(rogue, self);
        Step(2);
        EXPECT_EQ(rogue.Refusal(), ShutdownReason::BadTraffic) << name;
        EXPECT_EQ(witness.Heard<PlayerLeft>().back().player, self) << name;
        // Master and witness are still there, so the offence cost nobody else the connection.
        EXPECT_EQ(relay.server.ClientCount(), 2u) << name;
        ++self.id;
    }
}

TEST_F(RelayRules, AnotherVersionIsToldSoWhateverFollowsItsGreeting) {
    BarePeer stranger(relay);
    // The bytes after the greeting are not a valid message. The version must be answered before
    // they are read, or the refusal would be BadTraffic.
    stranger.SendBytes(Encode(Message(Hello{kProtocolVersion + 1})) + "\xff\xff");
    Step();
    EXPECT_EQ(stranger.Refusal(), ShutdownReason::IncompatibleVersion);
}

TEST_F(RelayRules, NothingIsKeptForThoseWhoFallSilentOrOnlyLoiter) {
    BarePeer loiterer(relay);
    // The loiterer pings every second but never sends a greeting, while master and witness say
    // nothing at all. After ten seconds all three are gone, and the empty room with them.
    for (int second = 0; second < 10; ++second, Run(1)) loiterer.Send(Ping{});
    EXPECT_EQ(relay.server.ClientCount(), 0u);
    EXPECT_EQ(relay.server.RoomCount(), 0u);
}

// The server's log is where an operator learns why a player fell out of a match; one who hung up left by choice.
TEST_F(RelayRules, TheLogTellsWhyAPlayerWasLetGoButNotThatOneHungUp) {
    Context server(1, DateTime::SystemNow());
    // Makes this context the current one while the scope lives, so that the relay's log entries
    // reach the handler below.
    const Context::Scope serving(server);
    std::vector<std::string> told;
    server.onLog.Connect([&](const LogEntry& entry) { told.push_back(entry.message); });
    BarePeer silent(relay, "ROOM");
    // Held in an optional so that it can be destroyed, and so hang up, in the middle of the test.
    std::optional<BarePeer> quitter(std::in_place, relay, "ROOM");
    Step();
    quitter.reset();
    for (int second = 0; second < 10; ++second, Run(1)) {
        // Regular pings keep these two connected, so that the silent peer is the only one to be
        // let go.
        master.Send(Ping{});
        witness.Send(Ping{});
    }
    // Exactly one entry is allowed. Player 3 is the silent peer; a line about the quitter, player
    // 4, would fail the match.
    EXPECT_THAT(told, testing::ElementsAre(testing::MatchesRegex(
                          "Relay: dismissed player 3 \\(ConnectionLost: silent, last heard 8\\.[0-9] s ago\\)")));
}

// Its players give up a relay that stood still, as a stopped server does, and then hang up without a word.
TEST_F(RelayRules, TheLogTellsThatTheRelayStoodStill) {
    Context server(1, DateTime::SystemNow());
    const Context::Scope serving(server);
    std::vector<std::string> told;
    server.onLog.Connect([&](const LogEntry& entry) { told.push_back(entry.message); });
    // Moves the clock on without stepping the relay, so its next step finds a gap of twelve
    // seconds.
    relay.medium.now += 12;
    Step();
    EXPECT_THAT(told, testing::Contains("Relay: stood still for 12.0 s, so its players will have given it up"));
}

TEST_F(RelayRules, AJoinWithoutANameFindsASessionWithItsProperties) {
    const SessionProperties jungle{{"map", "jungle"}};
    // Leaves one player in A and two in B, each with room for three.
    for (const char* name : {"A", "B", "B"}) NameAfterJoining({.session = {.name = name, .properties = jungle}});
    NameAfterJoining({.session = {.name = "HIDDEN", .isVisible = false, .properties = {{"map", "urban"}}}});

    // The fuller match is filled first: B goes from two to three. The same request then finds B
    // full and gets A.
    EXPECT_EQ(NameAfterJoining({.session = {.properties = jungle}}), "B");
    EXPECT_EQ(NameAfterJoining({.session = {.properties = jungle}}), "A");
    // The one urban session is hidden, so it is not found and a new one is made under a generated
    // name.
    EXPECT_EQ(NameAfterJoining({.session = {.properties = {{"map", "urban"}}}}), "GAME1");
    // SpreadOut picks the emptiest: GAME1 has one player, A and ROOM have two each, and B is full.
    EXPECT_EQ(NameAfterJoining({.matchmaking = MatchmakingMode::SpreadOut}), "GAME1");
    EXPECT_EQ(NameAfterJoining({.session = {.name = "C"}, .mayCreate = false}), "SessionNotFound");
    EXPECT_EQ(NameAfterJoining({.session = {.name = std::string(200, 'x')}}), "InvalidRequest");
}

TEST_F(RelayRules, RoomsAndListsAreBounded) {
    // Counts from 1 because "ROOM" already exists, which brings the total to exactly kMaxRooms.
    for (std::size_t i = 1; i < Rooms::kMaxRooms; ++i) others.emplace_back(relay, std::to_string(i));
    EXPECT_EQ(NameAfterJoining({.session = {.name = "ONE MORE"}}), "RelayFull");

    BarePeer watcher(relay);
    watcher.Send(Hello{});
    watcher.Send(EnterLobby{});
    Step();
    EXPECT_THAT(watcher.Heard<SessionList>().at(0).sessions, SizeIs(Rooms::kMaxListed));
}

}  // namespace
}  // namespace Quorvane::Testing
