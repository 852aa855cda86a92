/*
 * Runs several simulated devices against an in-memory relay and checks what their players would
 * see of sessions: lobby lists, join results, loss messages and the state of the match. The
 * fixture sets the mode, the match and the hooks before a test adds its peers. Tests then act
 * inside a peer's scope and let time run, since results arrive only as the simulation advances.
 * Loss messages of all peers gather in one list, so an empty list means that nobody was told of a
 * loss.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "session/network_debug.h"
#include "session/network_events_handler.h"
#include "session/network_host_migration.h"
#include "session/network_runner_handler.h"
#include "session/network_runner_helpers.h"
#include "session/relay_options.h"
#include "session/selected_race_data.h"
#include "session/session_hooks.h"
#include "session/vantrel_game_manager.h"
#include "support/sample_game.h"
#include "support/session_harness.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;
using testing::ElementsAre;
using testing::IsEmpty;

// Both bases bring a member called Run, and the one of testing::Test is private. The
// using-declaration picks the harness's; without it a plain Run(1) would be ambiguous.
class Sessions : public testing::Test, public SessionHarness {
protected:
    using Harness::Run;

    Sessions() {
        mode = GameName::Frozen_1v1;
        relay.medium.delay = 0.04f;
        buildMatch = [](Object& root) {
            root.GetInChildren<NetworkDebug>()->debug = true;
            BuildSampleMatch(root);
        };
        install = [this] {
            InstallSampleGame();
            Service<SessionHooks>().shutdownReason.Connect([this](const std::string& text) { losses.push_back(text); });
        };
    }

    // Looks the handler up at each call, because leaving a session replaces it. Don't keep the
    // reference across a Leave.
    static NetworkRunnerHandler& HandlerOf(Device& peer) { return *Find<NetworkRunnerHandler>(peer); }

    std::string EnterLobby(Device& peer) {
        // Shared with the callback, which may still be called after this method has given up
        // waiting. In that case the result is an empty string, which matches neither "success" nor
        // a failure text.
        const auto report = std::make_shared<std::string>();
        peer.With([&] { HandlerOf(peer).SpawnNetworkRunner([report](const std::string& text) { *report = text; }); });
        RunUntil([&] { return !report->empty(); });
        return *report;
    }

    // What the peer's lobby lists, once it has had time to change.
    std::vector<std::string> Listing(Device& peer) {
        Run(1);
        std::vector<std::string> lines;
        for (const SessionInfo& info : Find<NetworkEventsHandler>(peer)->sessionList) {
            // One player in an open session for two gives "ROOM 1/2 open Frozen_1v1". A session
            // without the "game" property throws here.
            lines.push_back(fmt::format("{} {}/{} {} {}", info.name, info.playerCount, info.maxPlayers,
                                        info.isOpen ? "open" : "closed", std::get<1>(info.properties.at("game"))));
        }
        return lines;
    }

    Device& AddPeerIn(std::string region) {
        Device& peer = AddPeer();
        HandlerOf(peer).networkSessionData.region = std::move(region);
        return peer;
    }

    std::vector<std::string> losses;
};

TEST_F(Sessions, TheLobbyFollowsASessionFromItsCreationToItsEnd) {
    Device &watcher = AddPeer(), &host = AddPeer(), &guest = AddPeer(), &hermit = AddPeer();
    ASSERT_EQ(EnterLobby(watcher), "success");
    // A hidden session must stay out of the list, yet be open to those who know its name, as the
    // join at the end shows.
    HandlerOf(hermit).networkSessionData.isVisible = false;
    ASSERT_EQ(Join(hermit, "SECRET"), "success");
    EXPECT_THAT(Listing(watcher), IsEmpty());

    ASSERT_EQ(Join(host), "success");
    EXPECT_THAT(Listing(watcher), ElementsAre("ROOM 1/2 open Frozen_1v1"));

    // The guest now asks for another mode than the session was created with. It must load the
    // host's scene, not its own choice.
    mode = GameName::Urban_4v4;
    ASSERT_EQ(Join(guest), "success");
    EXPECT_EQ(guest.app.scenes.ActiveName(), "Frozen_1v1");
    EXPECT_EQ(Join(watcher), "failed - The session is full.");
    // A copy, as the next attempt to join has to bring a different token.
    const std::string firstToken = HandlerOf(watcher).networkSessionData.connectionToken;

    host.With([] { Referee::Runner()->SetSessionOpen(false); });
    // Frees a place, so that the next refusal can only come from the session being closed and not
    // from its being full.
    Leave(guest);
    EXPECT_THAT(Listing(watcher), ElementsAre("ROOM 1/2 closed Frozen_1v1"));
    EXPECT_EQ(Join(watcher), "failed - The session is closed.");
    EXPECT_NE(HandlerOf(watcher).networkSessionData.connectionToken, firstToken);

    Leave(host);
    EXPECT_THAT(Listing(watcher), IsEmpty());
    EXPECT_EQ(Join(watcher, "SECRET"), "success");
    // Leaving on purpose is not a loss and must not be reported as one.
    EXPECT_THAT(losses, IsEmpty());
}

TEST_F(Sessions, LeavingBringsAFreshHandlerAndLeavesNothingBehind) {
    Device& peer = AddPeer();
    const std::size_t objectsInLobby = peer.app.scenes.ObjectCount();
    // Twice, so that a second match also starts from the replaced handler, and anything left
    // behind by the first would show in the object count.
    for (int match = 0; match < 2; ++match) {
        ASSERT_EQ(Join(peer), "success");
        EXPECT_NE(Find<Pawn>(peer), nullptr);
        Leave(peer);
        Run(0.2f);
        EXPECT_EQ(peer.app.scenes.ActiveName(), "Menu");
        EXPECT_EQ(peer.app.scenes.ObjectCount(), objectsInLobby);
        EXPECT_EQ(HandlerOf(peer).networkSessionData.playerCount, 32);
        EXPECT_EQ(Find<VantrelGameManager>(peer)->gameSelected, GameName::Frozen_1v1);
    }
}

TEST_F(Sessions, WithoutARelayEverythingFailsInTimeAndTheLobbyIsJoinedAgainLater) {
    Device& peer = AddPeer();
    relay.Cut(peer);
    EXPECT_EQ(EnterLobby(peer), "failed - The server cannot be reached.");
    // A failed attempt must not block the next one, so the same call is made again.
    EXPECT_EQ(EnterLobby(peer), "failed - The server cannot be reached.");
    EXPECT_EQ(Join(peer), "failed - The server cannot be reached.");

    relay.Cut(peer, 0);
    std::vector<bool> overlay;
    peer.With([&] {
        Service<SessionHooks>().showLoadingUI.Connect([&](bool show) { overlay.push_back(show); });
        // Two requests in a row must end in one runner and one showing of the overlay: a single
        // true, then a single false.
        HandlerOf(peer).SpawnNewNetworkRunner();
        HandlerOf(peer).SpawnNewNetworkRunner();
    });
    EXPECT_EQ(EnterLobby(peer), "success");
    EXPECT_THAT(overlay, ElementsAre(true, false));
    EXPECT_TRUE(HandlerOf(peer).networkRunner->IsInLobby());
    EXPECT_EQ(peer.app.scenes.FindComponents<NetworkRunner>().size(), 1u);
}

TEST_F(Sessions, ALostConnectionIsTracedAndReportedAndTheWayBackStaysOpen) {
    const auto peers = JoinPeers(2);
    relay.Cut(*peers[1]);
    Run(10);
    EXPECT_THAT(losses, ElementsAre("Network connection to the room lost\nConnectionLost"));
    EXPECT_TRUE(
        peers[1]->Logged("<color=#4FD1C5FF><b>[Network]</b></color> QVN - disconnect from server ConnectionLost"));
    EXPECT_TRUE(peers[1]->Logged("QVN - shutdown ConnectionLost"));
    EXPECT_TRUE(peers[0]->Logged("QVN - player left 2"));

    // The cut peer keeps its match objects. Spawning and calling an RPC must still work there,
    // with the call heard once on the peer itself.
    peers[1]->With([&] { Find<Referee>(*peers[1])->RPCPraise(Spawn("Pawn", {}).Get<Pawn>()); });
    EXPECT_EQ(Find<Referee>(*peers[1])->heard.size(), 1u);
    Leave(*peers[1]);
    relay.Cut(*peers[1], 0);
    Step();
    EXPECT_EQ(Join(*peers[1]), "success");
}

TEST_F(Sessions, EachRegionHasItsOwnSessionsAndTheBestIsTheQuickest) {
    MemoryRelay nearby(*this);
    // "EU" and the "eu" of the neighbour below must mean the same region, or the neighbour would
    // not see PARIS.
    Device &european = AddPeerIn("EU"), &american = AddPeerIn("us"), &japanese = AddPeerIn("jp");
    // Names no region, so it has to choose between the two relays by speed.
    Device& anywhere = AddPeer();
    for (Device* peer : {&japanese, &anywhere}) nearby.Serve(*peer, "jp");

    ASSERT_EQ(Join(european, "PARIS"), "success");
    ASSERT_EQ(Join(japanese, "KYOTO"), "success");
    Device& neighbour = AddPeerIn("eu");
    for (Device* peer : {&neighbour, &american, &anywhere}) ASSERT_EQ(EnterLobby(*peer), "success");
    EXPECT_THAT(Listing(neighbour), ElementsAre("PARIS 1/2 open Frozen_1v1"));
    EXPECT_THAT(Listing(american), IsEmpty());
    EXPECT_THAT(Listing(anywhere), ElementsAre("KYOTO 1/2 open Frozen_1v1"));

    // The nearby relay becomes slower than the main one only after the choice was made. The join
    // must stay with the chosen region: two players prove that it found the KYOTO of the Japanese
    // peer and did not open a new session elsewhere.
    nearby.medium.delay = 0.3f;
    ASSERT_EQ(Join(anywhere, "KYOTO"), "success");
    EXPECT_EQ(HandlerOf(anywhere).networkRunner->Session().playerCount, 2);

    relay.Cut(neighbour);
    Run(9);
    EXPECT_THAT(Listing(neighbour), IsEmpty());

    // Ties this peer's only listed relay to one region, so that a request for another finds none.
    american.With([] { Service<AppSettings>().relays.front().region = "eu"; });
    HandlerOf(american).networkSessionData.region = "kr";
    EXPECT_EQ(Join(american), "failed - No server serves this region.");
}

TEST_F(Sessions, TheRelayOptionIsChecked) {
    // Service looks in the current app, so the options need a device's scope to land in.
    const App::Scope scope(AddDevice().app);
    // In turn: no port, no host, an empty port, a port below and one above the valid range,
    // letters after the digits, and a region without an address.
    for (const char* bad : {"host", ":1", "host:", "host:0", "host:70000", "host:12x", "eu="}) {
        EXPECT_THROW(RelayOptions{{bad}}.Apply(), std::runtime_error) << bad;
    }
    RelayOptions{{"EU=relay.example:9000"}}.Apply();
    EXPECT_EQ(Service<AppSettings>().relays.at(0).region, "eu");
    EXPECT_EQ(Service<AppSettings>().relays.at(0).address, (Relay::Address{"relay.example", 9000}));
}

TEST_F(Sessions, AHostMigrationBringsEverybodyBackIntoAClosedSession) {
    const auto peers = JoinPeers(2);
    // Taken before the migrations and checked after them: the handle must still lead to a live
    // referee, spawned again with the score of 4.
    const Handle<Referee> referee = Find<Referee>(*peers[1]);
    peers[0]->With([&] {
        Find<Referee>(*peers[0])->score = 4;
        Referee::Runner()->SetSessionOpen(false);
    });
    // The second migration starts a second after the first, so a runner that itself came from a
    // migration must be able to hand over too.
    for (int round = 0; round < 2; ++round) {
        Run(1);
        ASSERT_TRUE(relay.server.RequestHostMigration("", "ROOM"));
    }
    Run(6);

    ASSERT_TRUE(referee);
    EXPECT_EQ(referee->scoreAtSpawn, 4);
    EXPECT_EQ(peers[1]->app.scenes.FindComponents<Pawn>().size(), 2u);
    const NetworkRunner& runner = *HandlerOf(*peers[1]).networkRunner;
    EXPECT_EQ(runner.GetObject().name, "Runner_Shared");
    for (const char* trace : {"QVN - shutdown HostMigration", "Host migration started", "> Done",
                              "HostMigrationResume completed", "Spawner OnHostMigrationCleanUp completed"}) {
        EXPECT_TRUE(peers[1]->Logged(trace)) << trace;
    }
    peers[1]->With([&] {
        // The master's hash must match the first peer's token, so players are still recognised
        // after both moves. An unknown player gives 0.
        const std::string& token = HandlerOf(*peers[0]).networkSessionData.connectionToken;
        EXPECT_EQ(NetworkHostMigration::GetPlayerToken(runner, runner.Master()),
                  ConnectionTokenUtils::HashToken(token));
        EXPECT_EQ(NetworkHostMigration::GetPlayerToken(runner, {99}), 0);
    });
    // The session was closed before the migrations, and must not be opened again by them.
    EXPECT_EQ(Join(AddPeer()), "failed - The session is closed.");

    // The first hub's subscribers still hear of the third runner.
    losses.clear();
    relay.Cut(*peers[1]);
    Run(10);
    EXPECT_THAT(losses, ElementsAre(testing::EndsWith("ConnectionLost")));
}

TEST_F(Sessions, TheSelectedModeGoesIntoTheSessionParameters) {
    Device& peer = AddPeer();
    const App::Scope scope(peer.app);
    VantrelGameManager& manager = *VantrelGameManager::instance();
    // A reference, so the checks below see each new selection without asking for the data again.
    const NetworkSessionData& data = HandlerOf(peer).networkSessionData;
    EXPECT_EQ(data.gameSceneField->SceneName(), "Jungle_1v1");
    EXPECT_TRUE(Service<Screen>().keepAwake);

    manager.SelectGame(manager.gamesList.at(8));
    EXPECT_EQ(data.sessionProperties, (SessionProperties{{"game", "Urban_4v4"}}));
    EXPECT_EQ(data.gameSceneField->SceneIndex(), 9);
    // Names are matched with their case. One that is not found falls back to Jungle_1v1, not to
    // the mode selected before.
    manager.SelectGame("urban_4v4");
    EXPECT_EQ(manager.gameSelected, GameName::Jungle_1v1);
    EXPECT_THAT(NetworkRunnerHelpers::GetRandomRoomID(), testing::MatchesRegex("[A-Z0-9]{8}"));
}

TEST_F(Sessions, TheChosenTeamIsCarriedIntoTheMatch) {
    Device& peer = AddPeer();
    const App::Scope scope(peer.app);
    const RaceSCRO* elgem = RaceCatalog::Get().Find(RaceState::Elgem);
    // There are four slots, 0 to 3. Saving to -1 or 4 must change nothing, and only slot 2 gets
    // the race.
    for (const int slot : {-1, 2, 4}) SelectedRaceData::Instance()->SaveSelectedRace(elgem, slot, "a", "b", "c", "");
    ASSERT_EQ(Join(peer), "success");

    // Read after the join, so the selection has to outlive the change of scene.
    const SelectedRaceData& team = *SelectedRaceData::Instance();
    EXPECT_THAT(team.selectedRaces, ElementsAre(nullptr, nullptr, elgem, nullptr));
    EXPECT_EQ(team.ReturnHeadItemID(2) + team.ReturnHandItemID(2) + team.ReturnTorsoItemID(2), "abc");
    EXPECT_EQ(team.ReturnLegItemID(2), "default");
    EXPECT_EQ(team.ReturnHeadItemID(0), "default");
}

}  // namespace
}  // namespace Quorvane::Testing
