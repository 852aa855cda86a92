/*
 * Plays a sample game between several devices and a real server process, over UDP and in real
 * time. Scores and movements made on one device must reach the others, so the tests wait until
 * every device describes the same scene. Signals to the server process stand for a stall and for a
 * shutdown.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "relay/enet_transport.h"
#include "session/relay_options.h"
#include "support/sample_game.h"
#include "support/server_process.h"
#include "support/session_harness.h"

namespace Quorvane::Testing {
namespace {

// Devices that reach a real server over loopback, in real time.
class OverUdp : public testing::Test, public SessionHarness {
protected:
    OverUdp() {
        buildMatch = BuildSampleMatch;
        install = [this] {
            InstallSampleGame();
            App::Current().services.Provide<Relay::Transport>(Relay::OpenUdpClient());
            Service<AppSettings>() = {};
            Vantrel::RelayOptions{{fmt::format("localhost:{}", server.relayPort)}}.Apply();
        };
        // Each step also sleeps for as long as it simulates, since the server process runs on the
        // real clock.
        onStep.Connect([](float seconds) { std::this_thread::sleep_for(std::chrono::duration<float>(seconds)); });
    }

    // Adds one point and moves the player's own object to a random place, so that both a call and
    // a position have to get through.
    static void Play(Device& peer) {
        const App::Scope scope(peer.app);
        Find<Referee>(peer)->RPCScore(1);
        Referee::Runner()
            ->GetPlayerObject(Referee::LocalPlayer())
            ->GetObject()
            .SetPosition({Chance().Range(1, 9), 0, 0});
    }

    bool AllAgreeOn(const std::vector<Device*>& peers, int score) {
        const auto view = [](Device* peer) {
            return peer->With([&] { return DescribeSampleGame(peer->app.scenes.Root()); });
        };
        return RunUntil([&] {
            // The score alone could match while positions still differ, so the whole scene is
            // compared with the first peer's.
            return Find<Referee>(*peers[0])->score == score &&
                   std::ranges::all_of(peers, [&](Device* peer) { return view(peer) == view(peers[0]); });
        });
    }

    ServerProcess server;
};

TEST_F(OverUdp, EightPeersConvergeAcrossALateJoinAStallAndTheMastersLeaving) {
    std::vector<Device*> peers = JoinPeers(7);
    for (Device* peer : peers) Play(*peer);
    peers.push_back(JoinPeers(1).front());
    // Seven plays make seven points, and the eighth peer, who joined after them, must arrive at
    // the same state.
    EXPECT_TRUE(AllAgreeOn(peers, 7));
    EXPECT_EQ(Join(AddPeer()), "failed - The session is full.");

    // SIGSTOP freezes the process without ending it. What the eight peers send meanwhile must
    // still count once SIGCONT wakes it: 7 + 8 = 15.
    kill(server.Id(), SIGSTOP);
    for (Device* peer : peers) Play(*peer);
    Harness::Run(3);
    kill(server.Id(), SIGCONT);
    EXPECT_TRUE(AllAgreeOn(peers, 15));

    // Its last words arrive, and it is missed long before silence would show.
    Play(*peers.front());
    Leave(*peers.front());
    peers.erase(peers.begin());
    ASSERT_TRUE(RunUntil([&] { return Find<Referee>(*peers[0])->takeovers == 1; }, 5));
    for (Device* peer : peers) Play(*peer);
    // The leaver's last point and one from each of the seven who remain: 15 + 1 + 7 = 23.
    EXPECT_TRUE(AllAgreeOn(peers, 23));
}

TEST_F(OverUdp, AServerThatIsStoppedTellsItsPlayers) {
    Device& peer = *JoinPeers(1).front();
    kill(server.Id(), SIGTERM);
    EXPECT_TRUE(RunUntil([&] { return !Find<Referee>(peer)->IsSpawned(); }, 5));
}

}  // namespace
}  // namespace Quorvane::Testing
